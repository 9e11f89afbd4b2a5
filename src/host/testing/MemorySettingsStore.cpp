#include "host/testing/MemorySettingsStore.h"

namespace quillbox::host::testing {

std::string MemorySettingsStore::readEntry(const std::string& section, const std::string& key,
                                           std::string_view defaultValue) const {
    const auto found = values_.find({section, key});
    return found == values_.end() ? std::string(defaultValue) : found->second;
}

void MemorySettingsStore::writeEntry(const std::string& section, const std::string& key, std::string_view value) {
    values_[{section, key}] = std::string(value);
}

}  // namespace quillbox::host::testing
