/*
 * Opens a local file through a file URL, so a # in its name stays part of the path.
 */
#include "host/qt/QtBrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillbox::host {

bool QtBrowser::openPage(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace quillbox::host
