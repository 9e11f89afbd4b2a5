#pragma once

#include <string_view>

namespace quillbox::check {

enum class LineEnds { CrLf, LfOnly, Mixed };

// CrLf also for text with no line end at all: only a LF without CR before it counts.
LineEnds LineEndsOf(std::string_view text);

}  // namespace quillbox::check
