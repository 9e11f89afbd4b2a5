#pragma once

#include <optional>
#include <string_view>

namespace quillbox::project {

enum class FileKind { ProjectFile, FrxFile, Source };

// By the path's last three characters, ignoring case: "MAK" or "VBP" a project file,
// "FRX" an FRX file (pictures, for the FRX tool), anything else a source file.
FileKind KindOfFile(std::string_view path);

// What a path chosen for opening is, or nothing when the command ends quietly: the path
// is blank or holds "*" (a pattern typed into the file dialog).
std::optional<FileKind> ClassifyChosenPath(std::string_view path);

// Whether a file dropped on the main window opens: its name ends in ".MAK", ".VBP",
// ".FRM", ".BAS", ".CLS" or ".FRX", in any letter case.
bool IsOpenableFile(std::string_view path);

}  // namespace quillbox::project
