#include "project/LoadTexts.h"

#include "project/SourceReader.h"

namespace quillbox::project {

std::string FileNotFoundMessage(std::string_view path) { return "File " + std::string(path) + " not found"; }

std::string_view LoadResultCaption(RowNumber result) {
    if (result == kFileNotFound) return " File not found";
    if (result == kErrorReadingFile) return " Error reading file";
    return {};
}

}  // namespace quillbox::project
