#pragma once

#include "host/IniText.h"
#include "host/SettingsStore.h"

#include <string>

namespace quillbox::host::testing {

// Settings held in memory as the text of an INI file, found and kept as the INI file
// store finds and keeps them.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string read(std::string_view section, std::string_view key, std::string_view defaultValue) const override {
        return ini_.value(section, key).value_or(std::string(defaultValue));
    }
    void write(std::string_view section, std::string_view key, std::string_view value) override {
        ini_.set(section, key, value);
    }

private:
    IniText ini_;
};

}  // namespace quillbox::host::testing
