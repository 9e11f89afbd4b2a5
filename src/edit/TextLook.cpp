/*
 * Alters a copy of the pane's current font, so attributes not set here survive.
 */
#include "edit/TextLook.h"

#include <QWidget>

namespace quillbox::edit {

void ApplyFont(QWidget& pane, const shell::FontSettings& font) {
    QFont shown = pane.font();
    shown.setFamily(QString::fromStdString(font.name));
    // Qt needs a point size above zero.
    if (font.size > 0) shown.setPointSize(static_cast<int>(font.size));
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    pane.setFont(shown);
}

}  // namespace quillbox::edit
