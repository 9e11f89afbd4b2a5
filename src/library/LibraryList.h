#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::library {

struct LibraryEntry {
    std::string name;  // the "Proc:" item as the user saw it, trimmed of blanks
    std::string text;  // the section's code lines, each ending in CR LF
};

// The entry for a "Proc:" item and its section's code. Empty lines in front of the first
// line are left out: a library file puts two before every entry, so an entry taken back
// from an opened library file would otherwise grow by two lines on every round.
LibraryEntry MakeEntry(std::string_view itemText, std::string_view code);

// The procedures collected during a run, in the order in which they were first added.
class LibraryList {
public:
    const std::vector<LibraryEntry>& entries() const { return entries_; }

    // The first entry whose name equals name ignoring ASCII letter case.
    std::optional<std::size_t> find(std::string_view name) const;

    // Overwrites the entry at index; it keeps its place in the order.
    void replace(std::size_t index, LibraryEntry entry) { entries_.at(index) = std::move(entry); }
    void append(LibraryEntry entry) { entries_.push_back(std::move(entry)); }

private:
    std::vector<LibraryEntry> entries_;
};

}  // namespace quillbox::library
