/*
 * Hands each start path to the main window in order, made absolute first.
 */
#include "app/StartPaths.h"

#include "shell/MainWindow.h"

#include <QFileInfo>

namespace quillbox::app {

void OpenAtStart(shell::MainWindow& window, const QStringList& paths) {
    for (const QString& path : paths) window.openChosenPath(QFileInfo(path).absoluteFilePath().toStdString());
}

}  // namespace quillbox::app
