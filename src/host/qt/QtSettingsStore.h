#pragma once

#include "host/IniText.h"
#include "host/SettingsStore.h"

#include <QString>

namespace quillbox::host {

// Settings in an INI file, read when the store is made and written whole after each
// change. Sections and keys are written as given, values as they are, without escapes.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& iniPath);

    // QuillBox.ini in the user's configuration folder for the application.
    static QString defaultPath();

    std::string read(std::string_view section, std::string_view key, std::string_view defaultValue) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;

private:
    QString path_;
    IniText ini_;
};

}  // namespace quillbox::host
