#pragma once

#include "base/Failure.h"
#include "host/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

// What a project group file (.VBG) names: the paths of its projects, each resolved
// against the group's folder, the start-up project first and the others in file order.
struct GroupFile {
    std::vector<std::string> projectPaths;
    bool startupNamed = false;        // projectPaths[0] is the group's StartupProject=
    std::optional<Failure> failure;   // the group file itself could not be read
};

// True for a ".VBG" path (any case).
bool IsGroupFilePath(std::string_view path);

// Reads a group file: its StartupProject= and Project= lines (keys in any case, paths
// relative to the group with "\" or "/"); a line of another kind is ignored, and so
// is a path naming the group itself or a project named before (compared ignoring case
// and separators, as the file system finds them). A failure, "PATH could not be read:
// REASON", when the group file cannot be read.
GroupFile ReadGroupFile(const host::FileSystem& files, std::string_view path);

// "PATH could not be read: REASON", REASON telling a missing file from one that exists
// but could not be read.
Failure CouldNotRead(const host::FileSystem& files, std::string_view path);

}  // namespace quillbox::project
