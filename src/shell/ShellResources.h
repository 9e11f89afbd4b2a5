#pragma once

#include <QPixmap>

namespace quillbox::shell {

// The toolbar button strip: six columns of 24 x 22 pixels (by button index) and three
// rows: normal, pressed and disabled.
QPixmap ToolbarPictures();

// The program's icon.
QPixmap ProgramIcon();

// Registers the shell's bundled resources (pictures, help pages); safe to call often.
void LoadShellResources();

}  // namespace quillbox::shell
