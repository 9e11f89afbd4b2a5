#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::project {

// Both "\" (as project files write them) and "/" separate path components.

// The path up to and including its last separator; empty when it has none.
std::string FolderOf(std::string_view path);
// The text after the last separator; the whole path when it has none.
std::string FileNameOf(std::string_view path);

// A file as the project names it (or a full path inside folder), relative to folder,
// with "/" separators: how the data formats name files.
std::string RelativeFile(std::string_view file, std::string_view folder);

// Rewrites a source-list entry (Form=Form1.frm, Module=M; M.bas, a bare path) to its
// file name part and returns the path to open: "..\" climbs once from folder, a
// relative entry is taken inside folder (the project's, with its trailing separator),
// a rooted one (C:\..., \..., /...) stays. Nothing when "..\" has no parent to climb to.
std::optional<std::string> ResolveSourceEntry(std::string& entry, std::string_view folder);

// The path to open for a path as a project names it, by the rules above.
std::optional<std::string> ResolveInFolder(std::string_view path, std::string_view folder);

}  // namespace quillbox::project
