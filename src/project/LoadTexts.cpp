/*
 * Builds the messages and caption endings that tell how loading a file went.
 */
#include "project/LoadTexts.h"

#include "project/SourceReader.h"

namespace quillbox::project {

std::string FileNotFoundMessage(std::string_view path) { return "File " + std::string(path) + " not found"; }

std::string BinaryFileMessage(std::string_view fileName) {
    return std::string(fileName) + " is saved in binary format; open it in VB and save it as text";
}

std::string_view LoadResultCaption(RowNumber result) {
    if (result == kFileNotFound) return " File not found";
    if (result == kErrorReadingFile) return " Error reading file";
    // Other results give an empty view, so a caller can append it without a check.
    return {};
}

}  // namespace quillbox::project
