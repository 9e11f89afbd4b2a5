#include "host/qt/QtSettingsStore.h"

#include <QStandardPaths>

namespace quillbox::host {

namespace {

QString KeyOf(const std::string& section, const std::string& key) { return QString::fromStdString(section + "/" + key); }

}  // namespace

QtSettingsStore::QtSettingsStore(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {}

QString QtSettingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/QuillBox.ini";
}

std::string QtSettingsStore::readEntry(const std::string& section, const std::string& key,
                                       std::string_view defaultValue) const {
    const QVariant value = settings_.value(KeyOf(section, key));
    return value.isValid() ? value.toString().toStdString() : std::string(defaultValue);
}

void QtSettingsStore::writeEntry(const std::string& section, const std::string& key, std::string_view value) {
    settings_.setValue(KeyOf(section, key), QString::fromStdString(std::string(value)));
    settings_.sync();
}

}  // namespace quillbox::host
