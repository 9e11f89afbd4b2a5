#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quillbox::cli {

// Each command returns the process exit code: 0 done, 1 an input could not be read.
int RunDump(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);
int RunStats(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
