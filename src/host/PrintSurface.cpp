/*
 * Turns position-based printing calls into the drawing and measuring functions an implementation
 * supplies, moving the position after each.
 */
#include "host/PrintSurface.h"

namespace quillbox::host {

void PrintSurface::print(std::string_view text, bool endLine) {
    drawText(x_, y_, font_, text);
    if (endLine) {
        x_ = 0;
        y_ += lineHeight(font_);
    } else {
        x_ += measure(text, font_);
    }
}

void PrintSurface::printColumn(int n) {
    // Columns count from 1, so column 1 is x = 0; an x exactly on the column stays on its line.
    const double column = (n - 1) * averageCharWidth(font_);
    if (x_ > column) y_ += lineHeight(font_);
    x_ = column;
}

void PrintSurface::line(double x1, double y1, double x2, double y2) {
    drawLine(x1, y1, x2, y2);
    moveTo(x2, y2);
}

void PrintSurface::newPage() {
    startPage();
    moveTo(0, 0);
}

void PrintSurface::endDocument() { finish(); }

}  // namespace quillbox::host
