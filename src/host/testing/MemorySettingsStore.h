#pragma once

#include "host/SettingsStore.h"

#include <map>
#include <string>
#include <utility>

namespace quillbox::host::testing {

// Settings held in memory, keyed by lower-cased section and key.
class MemorySettingsStore final : public SettingsStore {
public:
    const std::map<std::pair<std::string, std::string>, std::string>& values() const { return values_; }

private:
    std::string readEntry(const std::string& section, const std::string& key,
                          std::string_view defaultValue) const override;
    void writeEntry(const std::string& section, const std::string& key, std::string_view value) override;

    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace quillbox::host::testing
