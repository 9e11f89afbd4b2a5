#include "host/testing/MemorySettingsStore.h"

#include "project/Text.h"

namespace quillbox::host::testing {

std::string MemorySettingsStore::read(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
    const auto found = values_.find({text::LowerAscii(section), text::LowerAscii(key)});
    return found == values_.end() ? std::string(defaultValue) : found->second;
}

void MemorySettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    values_[{text::LowerAscii(section), text::LowerAscii(key)}] = std::string(value);
}

}  // namespace quillbox::host::testing
