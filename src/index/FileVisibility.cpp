/*
 * Turns the project lists into two bitsets per file, the projects that hold it and the projects it
 * sees into, so that a visibility query is only an AND of two rows of words.
 */
#include "index/FileVisibility.h"

#include <algorithm>

namespace quillbox::index {

namespace {

void Set(std::vector<std::uint64_t>& bits, std::uint32_t project) { bits[project / 64] |= std::uint64_t{1} << (project % 64); }

}  // namespace

FileVisibility::FileVisibility(const std::vector<std::vector<std::uint32_t>>& projectsOfFile,
                               const std::vector<std::vector<std::uint32_t>>& seenBy) {
    const std::size_t words = (seenBy.size() + 63) / 64;
    std::vector<Projects> seen(seenBy.size(), Projects(words, 0));
    for (std::uint32_t p = 0; p < seenBy.size(); ++p) {
        // A project sees itself even when seenBy leaves it out. The reach goes one step only, not
        // on through what q sees.
        Set(seen[p], p);
        for (const std::uint32_t q : seenBy[p])
            if (q < seenBy.size()) Set(seen[p], q);
    }
    for (const std::vector<std::uint32_t>& projects : projectsOfFile) {
        Projects& holders = holders_.emplace_back(words, 0);
        Projects& visible = visible_.emplace_back(words, 0);
        for (const std::uint32_t p : projects) {
            if (p >= seenBy.size()) continue;
            Set(holders, p);
            for (std::size_t w = 0; w < words; ++w) visible[w] |= seen[p][w];
        }
    }
}

bool FileVisibility::sees(std::uint32_t from, std::uint32_t file) const {
    // A file number past the tables counts as visible, which is how a default-made object lets
    // every file see every file.
    if (from >= visible_.size() || file >= holders_.size()) return true;
    const Projects &visible = visible_[from], &holders = holders_[file];
    for (std::size_t w = 0; w < visible.size(); ++w)
        if (visible[w] & holders[w]) return true;
    return false;
}

}  // namespace quillbox::index
