/*
 * Keeps just the first file line and a count, since the lines are consecutive.
 */
#include "project/LineMap.h"

namespace quillbox::project {

void LineMap::add(std::uint32_t fileLine) {
    if (count_ == 0) first_ = fileLine;
    ++count_;
}

void LineMap::append(const LineMap& after) {
    if (count_ == 0) first_ = after.first_;
    count_ += after.count_;
}

}  // namespace quillbox::project
