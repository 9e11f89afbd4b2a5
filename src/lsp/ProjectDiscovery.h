#pragma once

#include <string>
#include <vector>

namespace quillbox::lsp {

// What the workspace folders hold, each path absolute and once, in path order.
struct DiscoveredFiles {
    std::vector<std::string> groups;    // .VBG files
    std::vector<std::string> projects;  // .VBP and .MAK files
    std::vector<std::string> sources;   // every source file (.BAS, .FRM, .CLS, .CTL ...)
};

DiscoveredFiles DiscoverProjects(const std::vector<std::string>& folders);

// Whether the path names a VB source file, a project file, or a project group file, by its
// extension, ignoring case.
bool IsSourcePath(const std::string& path);
bool IsProjectPath(const std::string& path);
bool IsGroupPath(const std::string& path);

}  // namespace quillbox::lsp
