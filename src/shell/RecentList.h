#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillbox::shell {

// The four recent-project entries at the end of the File menu and their separator.
// An entry's caption is "&", its number, a blank and the path; it is in use while shown.
class RecentList {
public:
    static constexpr int kEntries = 4;

    struct Entry {
        std::string caption;
        bool visible = false;
    };

    const Entry& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    bool separatorVisible() const { return separatorVisible_; }

    // Shows the stored paths of slots 1 to 4 (value(slot)); blank slots stay hidden.
    void fill(const std::function<std::string(int slot)>& value);

    // Puts path on top; the oldest entry drops off when all four are in use.
    void add(std::string_view path);

    // The path that choosing entry index opens.
    std::string pathToOpen(int index) const;

    // After entry index was opened: it moves to the top, the others keep their order.
    // Returns false when nothing changed (the first entry), so nothing is stored.
    bool moveToTop(int index);

    // The (slot, path) pairs to store: visible entries with a non-blank path.
    std::vector<std::pair<int, std::string>> slotsToSave() const;

private:
    static std::string Caption(int index, std::string_view path);
    static std::string PathOf(const std::string& caption);

    std::array<Entry, kEntries> entries_;
    bool separatorVisible_ = false;
};

}  // namespace quillbox::shell
