#include "printing/ListingPage.h"

namespace quillbox::printing {

void ListingPage::breakPage() {
    reports::PageBreak(surface, state, headerText, footerText);
    progress.showPage("Page " + std::to_string(state.pageNumber));
}

// The frame prints in Arial: a block in another face goes on in its own.
void ListingPage::makeRoomForLine() {
    if (surface.y() + surface.textHeight() <= kBottomLimit) return;
    const std::string face = surface.font().name;
    breakPage();
    surface.setFontName(face);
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
