#pragma once

#include "host/PrintSurface.h"
#include "reports/PageFrame.h"

#include <string>
#include <string_view>

namespace quillbox::printing {

// What a listing run shows while it works (the labels of the "CodeListing" window) and
// where it lets the host process its events. yield() comes once per printed line: a
// window repaints there only when enough time has passed. printing() turns false once
// the user has confirmed cancelling; the run stops at the next line.
class ListingProgress {
public:
    virtual ~ListingProgress() = default;
    virtual void showPage(std::string_view) {}
    virtual void showActivity(std::string_view) {}
    virtual void showItem(std::string_view) {}
    virtual void yield() {}
    virtual bool printing() const { return true; }
};

// The page a listing prints on, with the frame every page break draws.
struct ListingPage {
    host::PrintSurface& surface;
    reports::PrintState& state;
    ListingProgress& progress;
    std::string headerText;
    std::string footerText;
    bool remarksItalic = false;

    // The page frame's break, and the page shown in the status window.
    void breakPage();
    // Breaks the page first when a line of the current font would reach below the text area.
    void makeRoomForLine();
};

// Starts a closing section: its activity shown, its title underlined at the heading edge.
void StartClosingSection(ListingPage& page, std::string_view activity, std::string_view title);

inline constexpr double kBottomLimit = 10.0;
inline constexpr double kWidestLine = 6.5;
inline constexpr double kCodeLeft = 1.25;
inline constexpr double kHeadingLeft = 1.0;

}  // namespace quillbox::printing
