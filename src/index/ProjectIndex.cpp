/*
 * Builds a SymbolIndex from a loaded project. The sources are gathered in load order, and the
 * index asks for a file's text by its position in that same list, so paths and sources must stay
 * in step. A single project takes its names from its own lines and a default visibility, while a
 * group brings both from its scopes.
 */
#include "base/Text.h"
#include "host/FileSystem.h"
#include "index/SymbolIndex.h"
#include "project/Project.h"

namespace quillbox::index {

namespace {

// The sources of a loaded project as the index reads them, in load order.
std::vector<IndexedSource> SourcesOf(const project::Project& project) {
    std::vector<IndexedSource> sources;
    sources.reserve(project.loadedSources.size());
    for (const project::LoadedSource& source : project.loadedSources) sources.push_back({source.entry, source.path});
    return sources;
}

}  // namespace

std::vector<std::string> ProjectNamesOf(const project::Project& project) {
    std::vector<std::string> names;
    for (const std::string& line : project.lines) {
        if (!text::StartsWithIgnoringCase(line, "Name=")) continue;
        // The 5 is the length of Name=, so Name="Project1" gives Project1. A lone quote is kept as
        // it stands, and a pair with nothing between gives no name.
        std::string_view value = text::TrimBlanks(std::string_view(line).substr(5));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!value.empty()) names.emplace_back(value);
    }
    return names;
}

SymbolIndex IndexProject(const project::Project& project, const host::FileSystem& files) {
    std::vector<IndexedSource> sources = SourcesOf(project);
    std::vector<std::string> paths;
    for (const IndexedSource& source : sources) paths.push_back(source.path);
    // A group's projects see each other's names only as their references say.
    const project::GroupScopes& group = project.group;
    // The callback owns a copy of paths, which ends with this function, but holds files by
    // reference: the file system must outlive its last call.
    return SymbolIndex(std::move(sources), [&files, paths](std::size_t source) { return files.readFile(paths[source]); },
                       group.empty() ? ProjectNamesOf(project) : group.projectNames,
                       group.empty() ? FileVisibility() : FileVisibility(group.holders, group.references));
}

}  // namespace quillbox::index
