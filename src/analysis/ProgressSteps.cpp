/*
 * Counts items and gives a percentage text at each whole multiple of a step.
 */
#include "analysis/ProgressSteps.h"

#include <cmath>

namespace quillbox::analysis {

ProgressSteps::ProgressSteps(std::int64_t total)
    : step_(static_cast<std::int64_t>(std::floor(static_cast<float>(total) / 20.0f)) + 1) {}

std::optional<std::string> ProgressSteps::advance() {
    ++counter_;
    const float quotient = static_cast<float>(counter_) / static_cast<float>(step_);
    // A total of 100 gives step 6: item 6 shows 5%, item 96 shows 80%.
    if (quotient != std::floor(quotient)) return std::nullopt;
    return std::to_string(static_cast<std::int64_t>(quotient) * 5) + "%";
}

}  // namespace quillbox::analysis
