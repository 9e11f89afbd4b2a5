#pragma once

#include "host/SettingsStore.h"

#include <QSettings>
#include <QString>

namespace quillbox::host {

// Settings in an INI file, sections and keys lower-cased.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& iniPath);

    // QuillBox.ini in the user's configuration folder for the application.
    static QString defaultPath();

private:
    std::string readEntry(const std::string& section, const std::string& key,
                          std::string_view defaultValue) const override;
    void writeEntry(const std::string& section, const std::string& key, std::string_view value) override;

    mutable QSettings settings_;
};

}  // namespace quillbox::host
