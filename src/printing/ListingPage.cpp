#include "printing/ListingPage.h"

namespace quillbox::printing {

void ListingPage::breakPage() {
    reports::PageBreak(surface, state, headerText, footerText);
    progress.showPage("Page " + std::to_string(state.pageNumber));
}

void ListingPage::makeRoomForLine() {
    if (surface.y() + surface.textHeight() > kBottomLimit) breakPage();
}

void StartClosingSection(ListingPage& page, std::string_view activity, std::string_view title) {
    page.progress.showActivity(activity);
    page.progress.showItem("");
    page.surface.setX(kHeadingLeft);
    page.surface.setUnderline(true);
    page.surface.print(title, true);
    page.surface.setUnderline(false);
}

}  // namespace quillbox::printing
