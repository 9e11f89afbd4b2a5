#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace quillbox::project {

// The file line of each line of a code text: the reader leaves empty lines out, so the
// lines run on by one except where it skipped some.
class LineMap {
public:
    // The next line of the text is line `fileLine` of the file.
    void add(std::uint32_t fileLine);

    // The 1-based file line of the text's 0-based line `index` (0 for an empty map).
    std::uint32_t fileLine(std::uint32_t index) const;

    // The file line of the text's last line (0 for an empty map).
    std::uint32_t lastFileLine() const { return count_ == 0 ? 0 : fileLine(count_ - 1); }

private:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs_;  // first text line, its file line
    std::uint32_t count_ = 0;
};

}  // namespace quillbox::project
