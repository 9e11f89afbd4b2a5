/*
 * Loads the shell's bundled pictures, registering the resources first so that their paths resolve.
 */
#include "shell/ShellResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterShellResources() { Q_INIT_RESOURCE(shell); }

namespace quillbox::shell {

void LoadShellResources() {
    // A static is initialised once, so later calls register nothing.
    static const bool registered = (RegisterShellResources(), true);
    (void)registered;
}

QPixmap ToolbarPictures() {
    LoadShellResources();
    return QPixmap(":/shell/toolbar_strip.bmp");
}

QPixmap ProgramIcon() {
    LoadShellResources();
    return QPixmap(":/shell/quillbox.xpm");
}

}  // namespace quillbox::shell
