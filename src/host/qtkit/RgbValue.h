#pragma once

#include <QColor>

#include <cstdint>

namespace quillbox::host {

// Colours are stored as 24-bit RGB values with red in the low byte and blue in the high one.
QColor ColorOfRgbValue(std::int64_t value);
std::int64_t RgbValueOfColor(const QColor& color);

}  // namespace quillbox::host
