#pragma once

#include "host/SettingsStore.h"

#include <QSettings>
#include <QString>

namespace quillbox::host {

// Settings in an INI file. Sections and keys are stored lower-cased, so they match
// whatever letter case a caller uses.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& iniPath);

    // QuillBox.ini in the user's configuration folder for the application.
    static QString defaultPath();

    std::string read(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;

private:
    mutable QSettings settings_;
};

}  // namespace quillbox::host
