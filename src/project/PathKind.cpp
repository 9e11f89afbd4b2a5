#include "project/PathKind.h"

#include "base/Text.h"

namespace quillbox::project {

FileKind KindOfFile(std::string_view path) {
    const std::string suffix = text::UpperAscii(text::LastChars(path, 3));
    if (suffix == "MAK" || suffix == "VBP") return FileKind::ProjectFile;
    if (suffix == "FRX") return FileKind::FrxFile;
    return FileKind::Source;
}

std::optional<FileKind> ClassifyChosenPath(std::string_view path) {
    if (text::TrimBlanks(path).empty() || text::Contains(path, "*")) return std::nullopt;
    return KindOfFile(path);
}

}  // namespace quillbox::project
