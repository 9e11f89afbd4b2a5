/*
 * Opens a local file, given as a path, in the desktop's program for it.
 */
#include "host/qt/QtBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillbox::host {

void QtBrowser::openPage(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace quillbox::host
