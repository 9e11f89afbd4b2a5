/*
 * Prepares entries for the library list and looks them up by name.
 */
#include "library/LibraryList.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::library {

// Only whole CR LF pairs at the very start are dropped: "\r\n\r\nSub A" becomes "Sub A", but a
// first line holding blanks stays.
LibraryEntry MakeEntry(std::string_view itemText, std::string_view code) {
    while (code.starts_with(text::kCrLf)) code.remove_prefix(text::kCrLf.size());
    return {std::string(text::TrimBlanks(itemText)), std::string(code)};
}

// The index stays valid after later appends, as the list never removes entries.
std::optional<std::size_t> LibraryList::find(std::string_view name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [name](const LibraryEntry& entry) {
        return text::EqualsIgnoringCase(entry.name, name);
    });
    if (found == entries_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - entries_.begin());
}

}  // namespace quillbox::library
