#pragma once

#include "host/SettingsStore.h"

#include <map>
#include <string>
#include <utility>

namespace quillbox::host::testing {

// Settings held in memory, keyed by lower-cased section and key.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string read(std::string_view section, std::string_view key, std::string_view defaultValue) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace quillbox::host::testing
