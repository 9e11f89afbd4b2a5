#pragma once

#include "host/FileSystem.h"
#include "project/Project.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

// How the machine outputs (findings, uses, metrics, check) name files: by the path each
// one has on disk (its components found ignoring letter case where the project spells
// them otherwise), relative to one root folder, so that a viewer opens it from a checkout
// on any system. A file outside the root keeps its absolute path.
class RootedPaths {
public:
    // root is an absolute folder; sources are the files an open read, named once here.
    RootedPaths(const host::FileSystem& files, std::string_view root, const std::vector<LoadedSource>& sources = {});

    // The root, "/" separated, without a trailing "/" (but "/" itself).
    const std::string& root() const { return root_; }

    // The file at path (absolute, or relative to the current folder; "\" or "/"
    // separated): relative to the root when it lies inside it, else absolute; "/"
    // separated, UTF-8. A file not on disk keeps the spelling it is given.
    std::string nameOf(std::string_view path) const;

    // A loaded source by the file name its rows carry; a file name no source carries
    // stays as it is, "/" separated.
    std::string nameOfSource(std::string_view fileName) const;

private:
    const host::FileSystem& files_;
    std::string root_;
    std::map<std::string, std::string, std::less<>> sources_;  // by the file name the rows carry
};

// The folder the machine outputs name files from unless one is given: the git work tree
// that holds folder (the nearest folder at or above it with a ".git" folder, or a ".git"
// file as a linked work tree has), else folder itself.
std::string DefaultSourceRoot(const host::FileSystem& files, std::string_view folder);

// The names for the project's files: from root when it is not empty, else from
// DefaultSourceRoot of the folder of the project opened (or of fallbackFolder, when what
// was opened has no folder: standard input).
RootedPaths ProjectRootedPaths(const host::FileSystem& files, const Project& project, std::string_view root = {},
                               std::string_view fallbackFolder = {});

}  // namespace quillbox::project
