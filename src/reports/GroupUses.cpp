#include "reports/GroupUses.h"

#include "base/Text.h"
#include "project/SourcePaths.h"

#include <algorithm>

namespace quillbox::reports {

namespace {

// The projects holding each loaded file, as indices into the group's projects.
std::vector<std::vector<std::size_t>> HoldersByPlace(const project::ProjectGroup& group, std::size_t places) {
    std::vector<std::vector<std::size_t>> holders(places);
    for (std::size_t p = 0; p < group.projects.size(); ++p)
        for (const project::SourcePlace place : group.projects[p].places())
            if (place < places && (holders[place].empty() || holders[place].back() != p)) holders[place].push_back(p);
    return holders;
}

bool ShareAProject(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
    return std::any_of(a.begin(), a.end(), [&](std::size_t p) { return std::find(b.begin(), b.end(), p) != b.end(); });
}

// The names of the projects, joined by ", ".
std::string Labels(const project::ProjectGroup& group, const std::vector<std::size_t>& projects) {
    std::string names;
    for (const std::size_t p : projects) names += (names.empty() ? "" : ", ") + ProjectLabel(group.projects[p]);
    return names;
}

// A path in one spelling for comparing: as found on disk, lower case, "/" separators.
std::string Comparable(const host::FileSystem& files, const std::string& path) {
    std::string name = files.nameOnDisk(path).value_or(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    return text::LowerAscii(name);
}

// The value of a project file's KEY= line, without its quotes; empty when it has none.
std::string ValueOfKey(const project::Project& file, std::string_view key) {
    for (const std::string& line : file.lines)
        if (line.size() > key.size() && text::StartsWithIgnoringCase(line, key) && line[key.size()] == '=') {
            std::string_view value = text::TrimBlanks(std::string_view(line).substr(key.size() + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
    return {};
}

std::string Stem(std::string_view path) {
    const std::string name = project::FileNameOf(path);
    return text::LowerAscii(name.substr(0, name.rfind('.')));
}

// The names a compiled reference to the project may give it: its Name= and its
// ExeName32='s file name without extension, lower case.
std::vector<std::string> ActiveXNames(const project::GroupProject& member) {
    std::vector<std::string> names;
    for (const std::string& value : {ValueOfKey(member.file, "Name"), ValueOfKey(member.file, "ExeName32")})
        if (!value.empty()) names.push_back(Stem(value));
    return names;
}

// Does the Reference= value name the project: "*\APATH" its project file (relative to the
// referring project), "*\G{...}#VERSION#LCID#PATH#NAME" its compiled file or its name.
bool ReferenceNames(std::string_view value, const std::string& folder, const host::FileSystem& files,
                    const project::GroupProject& other) {
    if (text::StartsWithIgnoringCase(value, "*\\A")) {
        const std::optional<std::string> path = project::ResolveInFolder(value.substr(3), folder);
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
std::vector<std::vector<std::uint32_t>> ReferencedProjects(const project::ProjectGroup& group, const host::FileSystem& files) {
    std::vector<std::vector<std::uint32_t>> seen(group.projects.size());
    for (std::uint32_t p = 0; p < group.projects.size(); ++p) {
        const project::GroupProject& member = group.projects[p];
        const std::string folder = project::FolderOf(member.path);
        for (const std::string& line : member.file.lines) {
            if (!text::StartsWithIgnoringCase(line, "Reference=")) continue;
            const std::string_view value = std::string_view(line).substr(10);
            for (std::uint32_t q = 0; q < group.projects.size(); ++q)
                if (q != p && ReferenceNames(value, folder, files, group.projects[q])) seen[p].push_back(q);
        }
    }
    return seen;
}

}  // namespace

index::SymbolIndex IndexGroup(const project::Project& loaded, const project::ProjectGroup& group,
                              const host::FileSystem& files) {
    std::vector<index::IndexedSource> sources;
    for (const project::LoadedSource& source : loaded.loadedSources) sources.push_back({source.entry, source.path});
    std::vector<std::string> names;
    for (const project::GroupProject& member : group.projects)
        for (std::string& name : index::ProjectNamesOf(member.file)) names.push_back(std::move(name));
    std::vector<std::vector<std::uint32_t>> projectsOfFile;
    for (const std::vector<std::size_t>& holders : HoldersByPlace(group, loaded.loadedSources.size()))
        projectsOfFile.emplace_back(holders.begin(), holders.end());
    return index::SymbolIndex(
        std::move(sources), [&](std::size_t source) { return files.readFile(loaded.loadedSources[source].path); },
        std::move(names), index::FileVisibility(projectsOfFile, ReferencedProjects(group, files)));
}

std::string ProjectLabel(const project::GroupProject& member) { return project::FileNameOf(member.path); }

std::string ProjectTitle(const project::GroupProject& member) {
    return member.file.info.title.empty() ? ProjectLabel(member) : member.file.info.title;
}

std::vector<CrossProjectUse> CrossProjectUses(const project::ProjectGroup& group, const index::SymbolIndex& index) {
    const std::vector<std::vector<std::size_t>> holders = HoldersByPlace(group, index.files().size());
    std::vector<CrossProjectUse> uses;
    for (std::uint32_t f = 0; f < index.files().size(); ++f)
        for (const index::Reference& reference : index.files()[f].references)
            if (reference.target.valid() && !ShareAProject(holders[f], holders[reference.target.file]))
                uses.push_back({reference.target, f, reference.at});
    return uses;
}

std::string CrossProjectUsesText(const project::ProjectGroup& group, const index::SymbolIndex& index) {
    std::string text = "Uses across the projects of the group:" + std::string(text::kCrLf) + std::string(text::kCrLf);
    const std::vector<CrossProjectUse> uses = CrossProjectUses(group, index);
    const std::vector<std::vector<std::size_t>> holders = HoldersByPlace(group, index.files().size());
    for (const CrossProjectUse& use : uses) {
        const index::FileIndex& declared = index.files()[use.target.file];
        const index::FileIndex& user = index.files()[use.file];
        text += index.symbol(use.target).name + text::kTab + declared.fileName + text::kTab +
                Labels(group, holders[use.target.file]) + text::kTab + "used in " +
                user.fileName + ":" + std::to_string(use.at.line) + text::kTab +
                Labels(group, holders[use.file]) + std::string(text::kCrLf);
    }
    if (uses.empty()) text += "None found" + std::string(text::kCrLf);
    return text;
}

}  // namespace quillbox::reports
