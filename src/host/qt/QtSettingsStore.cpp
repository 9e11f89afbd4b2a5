#include "host/qt/QtSettingsStore.h"

#include "project/Text.h"

#include <QStandardPaths>

namespace quillbox::host {

namespace {

QString NormalisedKey(std::string_view section, std::string_view key) {
    return QString::fromStdString(text::LowerAscii(section) + "/" + text::LowerAscii(key));
}

}  // namespace

QtSettingsStore::QtSettingsStore(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {}

QString QtSettingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/QuillBox.ini";
}

std::string QtSettingsStore::read(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const {
    const QVariant value = settings_.value(NormalisedKey(section, key));
    return value.isValid() ? value.toString().toStdString() : std::string(defaultValue);
}

void QtSettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    settings_.setValue(NormalisedKey(section, key), QString::fromStdString(std::string(value)));
    settings_.sync();
}

}  // namespace quillbox::host
