/*
 * Changes a widget's font or text colour on a copy of its present font or palette, so that
 * attributes not set here survive.
 */
#include "shell/TextLook.h"

#include "host/qtkit/RgbValue.h"

#include <QWidget>

namespace quillbox::shell {

void ApplyFont(QWidget& pane, const FontSettings& font) {
    QFont shown = pane.font();
    shown.setFamily(QString::fromStdString(font.name));
    // A size of zero keeps the pane's own, since Qt accepts only positive point sizes.
    if (font.size > 0) shown.setPointSize(static_cast<int>(font.size));
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    pane.setFont(shown);
}

void ApplyTextColor(QWidget& pane, std::int64_t color) {
    QPalette palette = pane.palette();
    palette.setColor(QPalette::Text, host::ColorOfRgbValue(color));
    pane.setPalette(palette);
}

}  // namespace quillbox::shell
