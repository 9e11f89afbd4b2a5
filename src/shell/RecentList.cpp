/*
 * Keeps up to four paths in menu order, held inside captions such as "&1 a.mak" and cut out again
 * when needed. separatorVisible_ doubles as the mark that an entry is in use: fill and add set it,
 * and nothing here clears it.
 */
#include "shell/RecentList.h"

#include "base/Text.h"

namespace quillbox::shell {

std::string RecentList::Caption(int index, std::string_view path) {
    return "&" + std::to_string(index + 1) + " " + std::string(path);
}

// Cuts the three characters that Caption puts in front; this relies on a one-digit number, so
// kEntries must stay below 10.
std::string RecentList::PathOf(const std::string& caption) {
    return caption.size() > 3 ? caption.substr(3) : std::string();
}

void RecentList::fill(const std::function<std::string(int slot)>& value) {
    for (int i = 0; i < kEntries; ++i) {
        const std::string path = value(i + 1);
        if (text::TrimBlanks(path).empty()) continue;
        separatorVisible_ = true;
        entries_[static_cast<std::size_t>(i)] = {Caption(i, path), true};
    }
}

void RecentList::add(std::string_view path) {
    if (!separatorVisible_) {
        entries_[0] = {Caption(0, path), true};
        separatorVisible_ = true;
        return;
    }
    // Runs from the bottom up so that each entry is read before it is overwritten. The path moves
    // under a new number: "&1 a" becomes "&2 a".
    for (int i = kEntries - 1; i >= 1; --i) {
        const Entry& previous = entries_[static_cast<std::size_t>(i - 1)];
        if (previous.visible) entries_[static_cast<std::size_t>(i)] = {Caption(i, PathOf(previous.caption)), true};
    }
    entries_[0].caption = Caption(0, path);
}

std::string RecentList::pathToOpen(int index) const {
    const std::string& caption = entry(index).caption;
    return caption.size() >= 3 && caption[2] == ' ' ? caption.substr(3) : caption;
}

bool RecentList::moveToTop(int index) {
    if (index <= 0) return false;
    // The paths are collected before any caption is rewritten: with A, B, C, D and index 2 the
    // order becomes C, A, B, D. The visible flags stay as they are.
    std::vector<std::string> order = {pathToOpen(index)};
    for (int i = 0; i < kEntries; ++i)
        if (i != index) order.push_back(PathOf(entries_[static_cast<std::size_t>(i)].caption));
    for (int i = 0; i < kEntries; ++i)
        entries_[static_cast<std::size_t>(i)].caption = Caption(i, order[static_cast<std::size_t>(i)]);
    return true;
}

std::vector<std::pair<int, std::string>> RecentList::slotsToSave() const {
    std::vector<std::pair<int, std::string>> slots;
    if (!separatorVisible_) return slots;
    for (int i = 0; i < kEntries; ++i) {
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        const std::string path = PathOf(e.caption);
        if (e.visible && !text::TrimBlanks(path).empty()) slots.emplace_back(i + 1, path);
    }
    return slots;
}

}  // namespace quillbox::shell
