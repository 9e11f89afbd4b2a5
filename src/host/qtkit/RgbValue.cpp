/*
 * Converts between packed colour integers and QColor, and sets a widget's text colour through its
 * palette.
 */
#include "host/qtkit/RgbValue.h"

#include <QWidget>

namespace quillbox::host {

QColor ColorOfRgbValue(std::int64_t value) {
    // The cast keeps the low 32 bits and the masks drop the top eight of them, so 0x0000FF gives
    // pure red and a negative value still yields channels from 0 to 255.
    const auto rgb = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

std::int64_t RgbValueOfColor(const QColor& color) {
    return std::int64_t{color.red()} | (std::int64_t{color.green()} << 8) | (std::int64_t{color.blue()} << 16);
}

void ApplyTextColor(QWidget& pane, std::int64_t value) {
    QPalette palette = pane.palette();
    palette.setColor(QPalette::Text, ColorOfRgbValue(value));
    pane.setPalette(palette);
}

}  // namespace quillbox::host
