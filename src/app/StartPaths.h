#pragma once

#include <QStringList>

namespace quillbox::shell {
class MainWindow;
}

namespace quillbox::app {

// Opens each path the program was started with, in turn, as "&Open..." would open it
// after the one before (a relative path from the current folder).
void OpenAtStart(shell::MainWindow& window, const QStringList& paths);

}  // namespace quillbox::app
