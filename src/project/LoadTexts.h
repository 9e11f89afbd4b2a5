#pragma once

#include "project/OpenSequence.h"
#include "project/ProcedureTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::project {

// What a file that cannot be opened is told as: "File ", the path, " not found".
std::string FileNotFoundMessage(std::string_view path);

// What a source saved in binary format is told as (after a blank in its window's caption).
std::string BinaryFileMessage(std::string_view fileName);

// The text with its tabs, CRs and LFs written \t, \r and \n, so that a name holding
// them stays on one line of a message.
std::string EscapedSeparators(std::string_view text);

// What a source whose name holds a tab, CR or LF is told as: the name escaped, and why
// it is not read.
std::string RefusedNameMessage(std::string_view fileName);

// Why a load that found its file did not read it (binary format, a refused name);
// nothing when it read the file or could not.
std::optional<std::string> NotReadMessage(const SourceLoad& load);

// What a file window's caption gets after it for a load result: " File not found",
// " Error reading file", or nothing for a file that was read.
std::string_view LoadResultCaption(RowNumber result);

}  // namespace quillbox::project
