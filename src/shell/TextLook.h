#pragma once

#include "shell/Settings.h"

#include <cstdint>

class QWidget;

namespace quillbox::shell {

// The font and colour commands' changes to a text pane (a text box or a search box).
// Only the font's name, size, bold and italic are taken; the colour is an RGB value.
void ApplyFont(QWidget& pane, const FontSettings& font);
void ApplyTextColor(QWidget& pane, std::int64_t color);

}  // namespace quillbox::shell
