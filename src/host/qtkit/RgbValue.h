#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

namespace quillbox::host {

// Colours are stored as 24-bit RGB values with red in the low byte and blue in the high one.
QColor ColorOfRgbValue(std::int64_t value);
std::int64_t RgbValueOfColor(const QColor& color);
// Draws the pane's text (a text box or a search box) in the colour of value.
void ApplyTextColor(QWidget& pane, std::int64_t value);

}  // namespace quillbox::host
