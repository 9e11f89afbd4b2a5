#pragma once

#include <string>
#include <string_view>

namespace quillbox::host {

// The per-user settings of the application: texts by section and key. Sections and
// keys are found ignoring letter case; a write keeps the spelling it is given, so the
// store holds the names as they are specified ("Main screen", "FontName").
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::string read(std::string_view section, std::string_view key, std::string_view defaultValue) const = 0;
    virtual void write(std::string_view section, std::string_view key, std::string_view value) = 0;
};

}  // namespace quillbox::host
