#pragma once

#include "base/Text.h"

#include <string>
#include <string_view>

namespace quillbox::host {

// The per-user settings of the application: texts by section and key. Sections and
// keys are compared ignoring letter case: a store sees them lower-cased.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    std::string read(std::string_view section, std::string_view key, std::string_view defaultValue) const {
        return readEntry(text::LowerAscii(section), text::LowerAscii(key), defaultValue);
    }
    void write(std::string_view section, std::string_view key, std::string_view value) {
        writeEntry(text::LowerAscii(section), text::LowerAscii(key), value);
    }

protected:
    virtual std::string readEntry(const std::string& section, const std::string& key,
                                  std::string_view defaultValue) const = 0;
    virtual void writeEntry(const std::string& section, const std::string& key, std::string_view value) = 0;
};

}  // namespace quillbox::host
