#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillbox::analysis {

// The percentage shown while CodeCounsel tests its candidates: the step is the whole
// part of total / 20, plus 1, and each time the counter reaches a whole multiple of the
// step the percentage counter * 5 / step is shown. Shown values are therefore
// multiples of 5 below 100. The arithmetic is single precision, as the window's was.
class ProgressSteps {
public:
    explicit ProgressSteps(std::int64_t total);

    std::int64_t step() const { return step_; }

    // Counts one item; the text for the percentage label when it changes ("15%").
    std::optional<std::string> advance();

private:
    std::int64_t step_;
    std::int64_t counter_ = 0;
};

}  // namespace quillbox::analysis
