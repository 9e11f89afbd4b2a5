/*
 * Builds the messages and captions that tell why a source was not found or not read.
 */
#include "project/LoadTexts.h"

#include "project/SourceReader.h"

namespace quillbox::project {

std::string FileNotFoundMessage(std::string_view path) { return "File " + std::string(path) + " not found"; }

std::string BinaryFileMessage(std::string_view fileName) {
    return std::string(fileName) + " is saved in binary format; open it in VB and save it as text";
}

// Backslashes already in the text pass unchanged, so the result is for reading and cannot be
// turned back into the name.
std::string EscapedSeparators(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\t') shown += "\\t";
        else if (c == '\r') shown += "\\r";
        else if (c == '\n') shown += "\\n";
        else shown += c;
    }
    return shown;
}

std::string RefusedNameMessage(std::string_view fileName) {
    return EscapedSeparators(fileName) +
           " is not read: a tab or line end in its name would split the lists and reports; rename it";
}

// The two flags do not compete: a load refused for its name is never read, so its binary flag
// stays false.
std::optional<std::string> NotReadMessage(const SourceLoad& load) {
    if (load.binary) return BinaryFileMessage(load.entry);
    if (load.nameRefused) return RefusedNameMessage(load.entry);
    return std::nullopt;
}

// The views point to string literals, so they stay valid after the call.
std::string_view LoadResultCaption(RowNumber result) {
    if (result == kFileNotFound) return " File not found";
    if (result == kErrorReadingFile) return " Error reading file";
    return {};
}

}  // namespace quillbox::project
