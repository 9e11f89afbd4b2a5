#pragma once

#include <string>

namespace quillbox {

// The program's title, a blank and its version (major.minor.revision), as the tool
// windows' version labels and the reports show it.
std::string NameAndVersionText();

}  // namespace quillbox
