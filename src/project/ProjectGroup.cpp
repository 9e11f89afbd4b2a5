#include "project/ProjectGroup.h"

#include "base/Text.h"
#include "project/GroupFile.h"
#include "project/GroupScopes.h"
#include "project/ProjectFileReader.h"
#include "project/SourcePaths.h"
#include "project/StartupObject.h"

#include <algorithm>
#include <map>

namespace quillbox::project {

std::vector<SourcePlace> GroupProject::places() const {
    std::vector<SourcePlace> held;
    for (const SourceLoad& load : loads)
        if (load.source) held.push_back(*load.source);
    return held;
}

namespace {

// The spelling a loaded file is known by, so that two projects naming it apart
// ("..\Shared\Util.bas", "..\shared\UTIL.BAS") load it once.
std::string FileKey(const host::FileSystem& files, const std::string& path) {
    std::string key = files.nameOnDisk(path).value_or(path);
    std::replace(key.begin(), key.end(), '\\', '/');
    return text::LowerAscii(key);
}

// Loads the group's projects one after another into one model. A project naming one
// file twice loads it twice, as it would alone; only a file an earlier project loaded
// is taken from that load.
class GroupLoader {
public:
    GroupLoader(Project& project, const host::FileSystem& files) : project_(project), files_(files) {}

    void load(GroupProject& member) {
        if (const std::optional<Failure> failure = ReadProjectFile(member.file, files_, member.path)) {
            member.failure = CouldNotRead(files_, member.path);
            return;
        }
        resolveEntries(member);
        std::vector<SourceLoad*> fresh;
        for (SourceLoad& load : member.loads)
            if (load.path && !takeShared(load)) fresh.push_back(&load);
        const std::vector<Statistics> counts = ReadLoads(project_, files_, fresh);
        for (std::size_t i = 0; i < fresh.size(); ++i)
            if (fresh[i]->source) keep(*fresh[i], counts[i]);
        std::vector<bool> held(project_.loadedSources.size(), false);
        for (const SourcePlace place : member.places()) {
            AddCounts(member.statistics, firstLoads_[place].counts);
            held[place] = true;
        }
        ResolveStartupObject(member.file, project_.procedures,
                             [&](const ProcedureRow& row) { return row.source < held.size() && held[row.source]; });
        // What this project loaded is shared with the projects after it, not with itself.
        for (auto& [key, place] : pending_) known_.emplace(std::move(key), place);
        pending_.clear();
    }

private:
    struct FirstLoad {
        std::optional<RowNumber> result;
        bool binary = false;
        Statistics counts;
    };

    void resolveEntries(GroupProject& member) {
        const std::string folder = FolderOf(member.path);
        for (std::size_t index : SourceEntriesToLoad(member.file, text::LastChars(member.path, 3))) {
            std::string& entry = member.file.sourceEntries[index];
            SourceLoad& load = member.loads.emplace_back();
            load.path = ResolveSourceEntry(entry, folder);
            load.entry = entry;
            member.ended = !load.path;
            if (member.ended) return;
        }
    }

    // A file an earlier project loaded: this project's load takes its place and result.
    bool takeShared(SourceLoad& load) {
        const auto found = known_.find(FileKey(files_, *load.path));
        if (found == known_.end()) return false;
        const FirstLoad& first = firstLoads_[found->second];
        load.source = found->second;
        load.result = first.result;
        load.binary = first.binary;
        return true;
    }

    void keep(const SourceLoad& load, const Statistics& counts) {
        pending_.emplace_back(FileKey(files_, *load.path), *load.source);
        firstLoads_.resize(std::max<std::size_t>(firstLoads_.size(), *load.source + 1));
        firstLoads_[*load.source] = {load.result, load.binary, counts};
    }

    Project& project_;
    const host::FileSystem& files_;
    std::map<std::string, SourcePlace> known_;
    std::vector<std::pair<std::string, SourcePlace>> pending_;
    std::vector<FirstLoad> firstLoads_;  // by source place
};

// The model keeps the first project's file lines and information, as if it were open alone.
void KeepFirstProjectFile(Project& project, const ProjectGroup& group) {
    const auto first = std::find_if(group.projects.begin(), group.projects.end(),
                                    [](const GroupProject& member) { return !member.failure; });
    if (first == group.projects.end()) return;
    project.lines = first->file.lines;
    project.kind = first->file.kind;
    project.info = first->file.info;
    project.sourceEntries = first->file.sourceEntries;
    project.customControls = first->file.customControls;
    ResolveStartupObject(project);
}

}  // namespace

ProjectGroup OpenGroup(Project& project, const host::FileSystem& files, std::string_view path) {
    GroupFile file = ReadGroupFile(files, path);
    ProjectGroup group = OpenProjects(project, files, file.projectPaths, file.startupNamed);
    project.openedPath = path;
    group.path = path;
    group.failure = std::move(file.failure);
    return group;
}

ProjectGroup OpenProjects(Project& project, const host::FileSystem& files, const std::vector<std::string>& paths,
                          bool firstIsStartup) {
    const host::KeptFolderListings listings(files);
    project = Project{};
    if (!paths.empty()) project.openedPath = paths.front();
    ProjectGroup group;
    GroupLoader loader(project, files);
    for (const std::string& projectPath : paths) {
        GroupProject& member = group.projects.emplace_back();
        member.path = projectPath;
        member.startup = firstIsStartup && group.projects.size() == 1;
        loader.load(member);
    }
    KeepFirstProjectFile(project, group);
    project.group = ScopesOf(group, project.loadedSources.size(), files);
    return group;
}

}  // namespace quillbox::project
