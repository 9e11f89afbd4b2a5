#pragma once

#include <cstdint>

namespace quillbox::project {

// The file line of each line of a code text: a section's lines follow each other in the
// file, empty ones included, so the text's lines run on from its first.
class LineMap {
public:
    // The next line of the text is line `fileLine` of the file (the one after the last).
    void add(std::uint32_t fileLine);

    // The lines of `after`, which follow this text's last line in the file.
    void append(const LineMap& after);

    // The 1-based file line of the text's 0-based line `index` (0 for an empty map).
    std::uint32_t fileLine(std::uint32_t index) const { return count_ == 0 ? 0 : first_ + index; }

    // The file line of the text's last line (0 for an empty map).
    std::uint32_t lastFileLine() const { return count_ == 0 ? 0 : fileLine(count_ - 1); }

private:
    std::uint32_t first_ = 0;  // the file line of the text's first line
    std::uint32_t count_ = 0;
};

}  // namespace quillbox::project
