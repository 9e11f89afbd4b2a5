/*
 * Finds and stores settings under their section and key folded to lower case, so both match
 * without regard to ASCII letter case.
 */
#include "host/testing/MemorySettingsStore.h"

#include "base/Text.h"

namespace quillbox::host::testing {

namespace {

std::pair<std::string, std::string> KeyOf(std::string_view section, std::string_view key) {
    return {text::LowerAscii(section), text::LowerAscii(key)};
}

}  // namespace

std::string MemorySettingsStore::read(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
    const auto found = values_.find(KeyOf(section, key));
    // A value stored as empty text is returned empty; the default serves only a missing entry.
    return found == values_.end() ? std::string(defaultValue) : found->second;
}

void MemorySettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    values_[KeyOf(section, key)] = std::string(value);
}

}  // namespace quillbox::host::testing
