#pragma once

#include "host/PrintSurface.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbox::reports {

// What every printed document shares while the program runs: the page being printed
// (0 before anything was printed) and the label at the right of the page header.
struct PrintState {
    std::int64_t pageNumber = 0;
    std::string sectionLabel;
};

// The header of the current page: the header text, the section label when there is one
// (at 7.0 in, or ending at the right edge when it would pass it), the header rule; leaves
// y at the top of the text area (1.0 in).
void PrintPageHeader(host::PrintSurface& surface, const PrintState& state, std::string_view headerText);
// The footer rule, the footer text and "Page n".
void PrintPageFooter(host::PrintSurface& surface, std::int64_t pageNumber, std::string_view footerText);
// Ends the page with its footer and starts the next with its header, at (1.25, 1.0) in
// Arial 10 pt regular.
void PageBreak(host::PrintSurface& surface, PrintState& state, std::string_view headerText,
               std::string_view footerText);

}  // namespace quillbox::reports
