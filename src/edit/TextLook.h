#pragma once

#include "shell/Settings.h"

class QWidget;

namespace quillbox::edit {

// The font command's change to a text pane (a text box or a search box): only the
// font's name, size, bold and italic are taken.
void ApplyFont(QWidget& pane, const shell::FontSettings& font);

}  // namespace quillbox::edit
