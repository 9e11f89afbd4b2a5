#pragma once

#include "project/ProcedureTable.h"

#include <string>
#include <string_view>

namespace quillbox::project {

// What a file that cannot be opened is told as: "File ", the path, " not found".
std::string FileNotFoundMessage(std::string_view path);

// What a source saved in binary format is told as (after a blank in its window's caption).
std::string BinaryFileMessage(std::string_view fileName);

// What a file window's caption gets after it for a load result: " File not found",
// " Error reading file", or nothing for a file that was read.
std::string_view LoadResultCaption(RowNumber result);

}  // namespace quillbox::project
