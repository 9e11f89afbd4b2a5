/*
 * Asks Qt for the writable per-user data location and returns it as UTF-8.
 */
#include "host/qt/QtProgramFolders.h"

#include <QStandardPaths>

namespace quillbox::host {

std::string QtProgramFolders::dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

}  // namespace quillbox::host
