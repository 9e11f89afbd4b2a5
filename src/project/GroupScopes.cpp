#include "project/GroupScopes.h"

#include "base/Text.h"
#include "project/ProjectFileReader.h"
#include "project/SourcePaths.h"

#include <algorithm>

namespace quillbox::project {

namespace {

// A path in one spelling for comparing: as found on disk, lower case, "/" separators.
std::string Comparable(const host::FileSystem& files, const std::string& path) {
    std::string name = files.nameOnDisk(path).value_or(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    return text::LowerAscii(name);
}

// The value of a project file's KEY= line, without its quotes; empty when it has none.
std::string ValueOfKey(const Project& file, std::string_view key) {
    for (const std::string& line : file.lines)
        if (line.size() > key.size() && text::StartsWithIgnoringCase(line, key) && line[key.size()] == '=') {
            std::string_view value = text::TrimBlanks(std::string_view(line).substr(key.size() + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
    return {};
}

std::string Stem(std::string_view path) {
    const std::string name = FileNameOf(path);
    return text::LowerAscii(name.substr(0, name.rfind('.')));
}

// The names a compiled reference to the project may give it: its Name= and its
// ExeName32='s file name without extension, lower case.
std::vector<std::string> ActiveXNames(const GroupProject& member) {
    std::vector<std::string> names;
    for (const std::string& value : {ValueOfKey(member.file, "Name"), ValueOfKey(member.file, "ExeName32")})
        if (!value.empty()) names.push_back(Stem(value));
    return names;
}

// Does the Reference= value name the project: "*\APATH" its project file (relative to the
// referring project), "*\G{...}#VERSION#LCID#PATH#NAME" its compiled file or its name.
bool ReferenceNames(std::string_view value, const std::string& folder, const host::FileSystem& files,
                    const GroupProject& other) {
    if (text::StartsWithIgnoringCase(value, "*\\A")) {
        const std::optional<std::string> path = ResolveInFolder(value.substr(3), folder);
        return path && Comparable(files, *path) == Comparable(files, other.path);
    }
    const std::size_t last = value.rfind('#');
    if (last == std::string_view::npos) return false;
    const std::size_t before = value.rfind('#', last - 1);
    const std::vector<std::string> names = ActiveXNames(other);
    for (const std::string& word : {Stem(value.substr(before + 1, last - before - 1)), text::LowerAscii(value.substr(last + 1))})
        if (!word.empty() && std::find(names.begin(), names.end(), word) != names.end()) return true;
    return false;
}

// For each project, the other projects of the group its References name.
std::vector<std::vector<std::uint32_t>> ReferencedProjects(const ProjectGroup& group, const host::FileSystem& files) {
    std::vector<std::vector<std::uint32_t>> seen(group.projects.size());
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) {
        const GroupProject& member = group.projects[p];
        const std::string folder = FolderOf(member.path);
        for (const std::string& line : member.file.lines) {
            if (!text::StartsWithIgnoringCase(line, "Reference=")) continue;
            const std::string_view value = std::string_view(line).substr(10);
            for (std::uint32_t q = 0; q < group.projects.size(); ++q)
                if (q != p && ReferenceNames(value, folder, files, group.projects[q])) seen[p].push_back(q);
        }
    }
    return seen;
}

// For each loaded source, the projects that hold it, each once, in group order.
std::vector<std::vector<std::uint32_t>> HoldersOf(const std::vector<std::vector<std::uint32_t>>& sources,
                                                  std::size_t loadedSources) {
    std::vector<std::vector<std::uint32_t>> holders(loadedSources);
    for (std::uint32_t p = 0; p < sources.size(); ++p)
        for (const std::uint32_t place : sources[p])
            if (place < loadedSources && (holders[place].empty() || holders[place].back() != p)) holders[place].push_back(p);
    return holders;
}

}  // namespace

GroupScopes ScopesOf(const ProjectGroup& group, std::size_t loadedSources, const host::FileSystem& files) {
    GroupScopes scopes;
    for (const GroupProject& member : group.projects) {
        scopes.projectFiles.push_back(FileNameOf(member.path));
        scopes.activeX.push_back(IsActiveXProject(member.file));
        scopes.titles.push_back(member.failure           ? std::string()
                                : member.file.info.title.empty() ? scopes.projectFiles.back()
                                                                 : member.file.info.title);
        const std::vector<SourcePlace> places = member.places();
        scopes.sources.emplace_back(places.begin(), places.end());
        if (std::string name = ValueOfKey(member.file, "Name"); !name.empty()) scopes.projectNames.push_back(std::move(name));
    }
    scopes.startupFirst = !group.projects.empty() && group.projects.front().startup;
    scopes.holders = HoldersOf(scopes.sources, loadedSources);
    scopes.references = ReferencedProjects(group, files);
    return scopes;
}

}  // namespace quillbox::project
