#pragma once

#include "base/Failure.h"
#include "host/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

struct Project;
enum class ProjectKind;

// Reads a .MAK or .VBP file into the project file lines, the project information,
// the source file list and the custom control list, and empties the procedure table.
// A failure when the file cannot be read ("File ", path, " not found"); the source file
// list is then empty.
std::optional<Failure> ReadProjectFile(Project& project, const host::FileSystem& files, std::string_view path);

// True for a project file of Type OleDll, OleExe or Control: an ActiveX project, whose
// classes' Public members other programs may use.
bool IsActiveXProject(const Project& project);

// Mak for a ".MAK" path, Vbp for a ".VBP" path (any case), None otherwise.
ProjectKind KindOfProjectFile(std::string_view path);

// The indices into the source file list of the entries that opening the project
// loads, in list order. kind is the project file's extension: "MAK" or "VBP". A
// ".VBP" loads its forms and designers (Form=, UserControl=, UserDocument=,
// PropertyPage=, Designer=, any case) and the entries naming .CLS or .BAS files.
std::vector<std::size_t> SourceEntriesToLoad(const Project& project, std::string_view kind);

}  // namespace quillbox::project
