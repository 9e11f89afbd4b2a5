#pragma once

#include <iosfwd>

namespace quillbox::cli {

// Flushes out; exitCode, or 1 with a line on err when out could not be written.
int FinishOutput(std::ostream& out, std::ostream& err, int exitCode);

}  // namespace quillbox::cli
