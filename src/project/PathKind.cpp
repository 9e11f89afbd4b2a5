/*
 * Sorts paths by their ending to decide how a file is opened; nothing here touches the disk.
 */
#include "project/PathKind.h"

#include "project/SourceReader.h"

#include "base/Text.h"

namespace quillbox::project {

FileKind KindOfFile(std::string_view path) {
    // No dot is required, and a ".VBG" path comes out as Source; IsGroupFilePath is the test for
    // groups.
    const std::string suffix = text::UpperAscii(text::LastChars(path, 3));
    if (suffix == "MAK" || suffix == "VBP") return FileKind::ProjectFile;
    if (suffix == "FRX") return FileKind::FrxFile;
    return FileKind::Source;
}

std::optional<FileKind> ClassifyChosenPath(std::string_view path) {
    if (text::TrimBlanks(path).empty() || text::Contains(path, "*")) return std::nullopt;
    return KindOfFile(path);
}

bool IsOpenableFile(std::string_view path) {
    // Without a "/" the search gives npos, and npos + 1 is 0, so the whole path is the name.
    // Cutting the folder off first keeps a dot in a folder name from counting.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) return false;
    const std::string suffix = text::LowerAscii(name.substr(dot + 1));
    return suffix == "mak" || suffix == "vbp" || suffix == "vbg" || suffix == "bas" || suffix == "cls" || suffix == "frx" ||
           IsFormRuleFile(name);
}

}  // namespace quillbox::project
