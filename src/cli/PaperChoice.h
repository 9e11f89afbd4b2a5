#pragma once

#include "cli/CommandLine.h"
#include "cli/PdfOutput.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quillbox::cli {

// "a4" or "letter", in any letter case; nothing for another name.
std::optional<Paper> PaperNamed(std::string_view name);

// The paper of the system, as libpaper finds it: the first name in papersizeFile
// (/etc/papersize), else the height of the locale's LC_PAPER (unless it is the C
// locale), else Letter.
Paper SystemPaper(const char* papersizeFile = "/etc/papersize");

// The paper that --paper names among scanned, else the system's; or why the name is wrong.
std::variant<Paper, std::string> PaperOption(const ScannedArguments& scanned);

}  // namespace quillbox::cli
