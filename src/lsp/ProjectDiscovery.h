#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillbox::lsp {

// Reads a project group file into the absolute paths of the projects it names. The one
// place a group reader is plugged in: without one, groups add nothing to what the folders
// hold.
using GroupReader = std::function<std::vector<std::string>(const std::string& groupPath)>;

// What the workspace folders hold, each path absolute and once, in path order.
struct DiscoveredFiles {
    std::vector<std::string> projects;  // .VBP and .MAK files, and those the groups name
    std::vector<std::string> sources;   // every source file (.BAS, .FRM, .CLS, .CTL ...)
};

DiscoveredFiles DiscoverProjects(const std::vector<std::string>& folders, const GroupReader& groups);

// Whether the path names a VB source file, or a project file, by its extension, ignoring case.
bool IsSourcePath(const std::string& path);
bool IsProjectPath(const std::string& path);

}  // namespace quillbox::lsp
