#include "host/qt/QtSettingsStore.h"

#include "host/local/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quillbox::host {

namespace {

std::string ReadIniFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace

QtSettingsStore::QtSettingsStore(const QString& iniPath) : path_(iniPath), ini_(ReadIniFile(iniPath)) {}

QString QtSettingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/QuillBox.ini";
}

std::string QtSettingsStore::read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    return ini_.value(section, key).value_or(std::string(defaultValue));
}

// A file that cannot be written loses the change for the next run only; the run goes on
// with it, as no command reports a settings failure.
void QtSettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    ini_.set(section, key, value);
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const std::string text = ini_.text();
    WriteFileSafely(path_.toStdString(), [&text](ByteSink& file) { file.write(text); });
}

}  // namespace quillbox::host
