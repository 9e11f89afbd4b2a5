/*
 * Writes each drawing call as a line of tab-separated text and answers measurements by arithmetic
 * on the font size alone. No installed font is consulted, so the same calls give the same layout
 * and trace.
 */
#include "host/RecordingSurface.h"

#include <algorithm>
#include <cstdio>

namespace quillbox::host {

namespace {

std::string Inches(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// Drops trailing zeros, unlike the positions: 10 is written "10" and 10.5 "10.5".
std::string PointSize(double size) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", size);
    return text;
}

}  // namespace

void RecordingSurface::drawText(double x, double y, const PrintFont& font, std::string_view text) {
    trace_ << "text\t" << Inches(x) << '\t' << Inches(y) << '\t' << font.name << '\t' << PointSize(font.size) << '\t'
           << font.bold << '\t' << font.italic << '\t' << font.underline << '\t' << text << '\n';
}

void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
    trace_ << "line\t" << Inches(x1) << '\t' << Inches(y1) << '\t' << Inches(x2) << '\t' << Inches(y2) << '\n';
}

void RecordingSurface::startPage() { trace_ << "newpage\n"; }

void RecordingSurface::finish() { trace_ << "enddoc\n"; }

double RecordingSurface::measure(std::string_view text, const PrintFont& font) const {
    // Counts bytes, so a character of several bytes is as wide as that many characters.
    const auto counted = std::count_if(text.begin(), text.end(), [](char c) { return c != '\r' && c != '\n'; });
    return static_cast<double>(counted) * averageCharWidth(font);
}

// Proportional to the size: 20 pt gives 0.34 in.
double RecordingSurface::lineHeight(const PrintFont& font) const { return 0.17 * font.size / 10.0; }

double RecordingSurface::averageCharWidth(const PrintFont& font) const { return 0.08 * font.size / 10.0; }

}  // namespace quillbox::host
