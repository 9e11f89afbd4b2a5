/*
 * Draws the frame around a printed page: header and rule above the text, rule and footer below it,
 * at fixed positions in inches. PageBreak joins the two, closing one page and opening the next,
 * and advances the page number in the shared PrintState. The header and footer functions leave
 * that state unchanged.
 */
#include "reports/PageFrame.h"

#include <algorithm>

namespace quillbox::reports {

namespace {

constexpr double kLeft = 0.5;
constexpr double kRightColumn = 7.0;
constexpr double kHeaderY = 0.3;
constexpr double kHeaderRuleY = 0.6;
constexpr double kFooterRuleY = 10.5;
constexpr double kFooterY = 10.6;

}  // namespace

void PrintPageHeader(host::PrintSurface& surface, const PrintState& state, std::string_view headerText) {
    surface.setBold(false);
    surface.setFontSize(10);
    surface.moveTo(kLeft, kHeaderY);
    surface.print(headerText, true);
    // The label is measured after the font size is set, as its width depends on it. With a right
    // edge of 8.0 and a width of 1.5 it starts at 6.5 instead of 7.0.
    if (!state.sectionLabel.empty()) {
        // A long label ends at the frame's edge rather than past the paper's.
        surface.moveTo(std::min(kRightColumn, surface.rightEdge() - surface.textWidth(state.sectionLabel)), kHeaderY);
        surface.print(state.sectionLabel, true);
    }
    surface.line(kLeft, kHeaderRuleY, surface.rightEdge(), kHeaderRuleY);
    surface.setY(1.0);
}

void PrintPageFooter(host::PrintSurface& surface, std::int64_t pageNumber, std::string_view footerText) {
    surface.line(kLeft, kFooterRuleY, surface.rightEdge(), kFooterRuleY);
    // The text above may have ended in bold.
    surface.setBold(false);
    surface.moveTo(kLeft, kFooterY);
    surface.print(footerText, true);
    surface.moveTo(kRightColumn, kFooterY);
    surface.print("Page " + std::to_string(pageNumber), true);
}

void PageBreak(host::PrintSurface& surface, PrintState& state, std::string_view headerText,
               std::string_view footerText) {
    // The footer is printed before the number goes up, so the page being closed gets its own
    // number: at 3 it says "Page 3", and the state then holds 4.
    PrintPageFooter(surface, state.pageNumber, footerText);
    surface.newPage();
    // The font name is set here because the header sets only weight and size.
    surface.setFontName("Arial");
    PrintPageHeader(surface, state, headerText);
    ++state.pageNumber;
    // The header sets only y for the text, so x is moved to the text margin here.
    surface.moveTo(1.25, 1.0);
}

}  // namespace quillbox::reports
