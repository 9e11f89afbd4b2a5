/*
 * Stores line numbers as runs, so consecutive lines share one entry.
 */
#include "project/LineMap.h"

#include <algorithm>

namespace quillbox::project {

void LineMap::add(std::uint32_t fileLine) {
    if (runs_.empty() || runs_.back().second + (count_ - runs_.back().first) != fileLine)
        runs_.emplace_back(count_, fileLine);
    ++count_;
}

std::uint32_t LineMap::fileLine(std::uint32_t index) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                        [](std::uint32_t i, const auto& run) { return i < run.first; });
    if (after == runs_.begin()) return 0;
    const auto& run = *(after - 1);
    return run.second + (index - run.first);
}

}  // namespace quillbox::project
