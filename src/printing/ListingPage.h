#pragma once

#include "host/EventPump.h"
#include "host/PrintSurface.h"
#include "project/LineMap.h"
#include "reports/PageFrame.h"
#include "syntax/VbTokenizer.h"

#include <string>
#include <string_view>

namespace quillbox::printing {

// What a listing run shows while it works: the labels of the "CodeListing" window.
class ListingProgress {
public:
    virtual ~ListingProgress() = default;
    virtual void showPage(std::string_view) {}
    virtual void showActivity(std::string_view) {}
    virtual void showItem(std::string_view) {}
};

// The page a listing prints on, with the frame every page break draws. The run yields to
// the pump once per printed line (a window repaints there only when enough time has
// passed) and stops at the next line once the user has confirmed cancelling.
struct ListingPage {
    host::PrintSurface& surface;
    reports::PrintState& state;
    ListingProgress& progress;
    host::EventPump& pump;
    std::string headerText;
    std::string footerText;
    bool remarksItalic = false;
    // How code prints: its file line numbers first (in a column of numberDigits digits),
    // in a monospaced face, keywords bold and remarks italic.
    bool lineNumbers = false;
    bool monospace = false;
    bool syntaxStyles = false;
    int numberDigits = 0;
    // The file lines of the code block being printed; none while headings print.
    const project::LineMap* code = nullptr;
    // The tokenizer's state between the printed pieces of code.
    syntax::LineState codeState = syntax::LineState::Code;
    bool pieceEndedInComment = false;

    bool printing() const { return !pump.cancelRequested(); }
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
