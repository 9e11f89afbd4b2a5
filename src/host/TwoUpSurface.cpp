/*
 * Maps the coordinates of an upright page into the left or right half of a landscape sheet and
 * passes the drawing on to the wrapped surface. The parity of the page counter picks the half, so
 * startPage must run between pages.
 */
#include "host/TwoUpSurface.h"

#include <algorithm>

namespace quillbox::host {

// The sheet's height becomes the page's width and the reverse. A landscape Letter sheet gives a
// page of 8.5 by 11 and halves 5.5 wide; the scale is the smaller of 0.647 and 0.773, leaving
// left_ at 0 and top_ about 0.69.
TwoUpSurface::TwoUpSurface(PrintSurface& sheets)
    : sheets_(sheets), pageWidth_(sheets.paperHeight()), pageHeight_(sheets.rightEdge() + kFrameRightMargin) {
    halfWidth_ = pageHeight_ / 2;
    scale_ = std::min(halfWidth_ / pageWidth_, pageWidth_ / pageHeight_);
    left_ = (halfWidth_ - scale_ * pageWidth_) / 2;
    top_ = (pageWidth_ - scale_ * pageHeight_) / 2;
}

double TwoUpSurface::sheetX(double x) const { return (page_ % 2) * halfWidth_ + left_ + scale_ * x; }

double TwoUpSurface::sheetY(double y) const { return top_ + scale_ * y; }

void TwoUpSurface::addBookmark(int level, std::string_view title, double y) { sheets_.addBookmark(level, title, sheetY(y)); }

// Page n lies on sheet (n + 1) / 2.
void TwoUpSurface::addPageLink(double x1, double y1, double x2, double y2, std::int64_t page) {
    sheets_.addPageLink(sheetX(x1), sheetY(y1), sheetX(x2), sheetY(y2), (page + 1) / 2);
}

void TwoUpSurface::drawText(double x, double y, const PrintFont& font, std::string_view text) {
    PrintFont scaled = font;
    scaled.size *= scale_;
    sheets_.drawText(sheetX(x), sheetY(y), scaled, text);
}

void TwoUpSurface::drawLine(double x1, double y1, double x2, double y2) {
    sheets_.drawLine(sheetX(x1), sheetY(y1), sheetX(x2), sheetY(y2));
}

void TwoUpSurface::startPage() {
    // Page 0 uses the sheet already open; counter 1 moves to its right half, and counter 2 needs a
    // new sheet.
    if (++page_ % 2 == 0) sheets_.newPage();
}

void TwoUpSurface::finish() { sheets_.endDocument(); }

double TwoUpSurface::measure(std::string_view text, const PrintFont& font) const { return sheets_.measure(text, font); }

double TwoUpSurface::lineHeight(const PrintFont& font) const { return sheets_.lineHeight(font); }

double TwoUpSurface::averageCharWidth(const PrintFont& font) const { return sheets_.averageCharWidth(font); }

std::size_t TwoUpSurface::endOfCharacter(std::string_view text, std::size_t at) const {
    sheets_.setFont(font());  // the wrapped surface decides by its own current font
    return sheets_.characterEnd(text, at);
}

}  // namespace quillbox::host
