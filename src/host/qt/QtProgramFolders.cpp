#include "host/qt/QtProgramFolders.h"

#include <QStandardPaths>

namespace quillbox::host {

std::string QtProgramFolders::reportFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

}  // namespace quillbox::host
