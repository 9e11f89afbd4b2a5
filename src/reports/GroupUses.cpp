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

}  // namespace

index::SymbolIndex IndexGroup(const project::Project& loaded, const project::ProjectGroup& group,
                              const host::FileSystem& files) {
    std::vector<index::IndexedSource> sources;
    for (const project::LoadedSource& source : loaded.loadedSources) sources.push_back({source.entry, source.path});
    std::vector<std::string> names;
    for (const project::GroupProject& member : group.projects)
        for (std::string& name : index::ProjectNamesOf(member.file)) names.push_back(std::move(name));
    return index::SymbolIndex(
        std::move(sources),
        [&](std::size_t source) { return files.readFile(loaded.loadedSources[source].path); }, std::move(names));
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
