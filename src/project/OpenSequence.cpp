#include "project/OpenSequence.h"

#include "base/Text.h"
#include "project/PathKind.h"
#include "project/Project.h"
#include "project/ProjectFileReader.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"
#include "project/StartupObject.h"

namespace quillbox::project {

SourceLoad LoadSourceEntry(Project& project, const host::FileSystem& files, std::string& entry,
                           std::string_view folder) {
    SourceLoad load;
    load.path = ResolveSourceEntry(entry, folder);
    load.entry = entry;
    if (load.path) {
        const SourceRead read = ReadSource(project, files, *load.path, entry);
        load.result = read.result;
        load.binary = read.binary;
    }
    return load;
}

namespace {

// Loads entries until one gives no path; returns false then.
bool LoadEntries(Project& project, const host::FileSystem& files, OpenOutcome& outcome,
                 const std::vector<std::size_t>& indices) {
    for (std::size_t index : indices) {
        outcome.loads.push_back(LoadSourceEntry(project, files, project.sourceEntries[index], outcome.folder));
        if (!outcome.loads.back().path) return false;
    }
    return true;
}

}  // namespace

OpenOutcome OpenFile(Project& project, const host::FileSystem& files, std::string_view path,
                     OpenStart start, bool keepSingleFiles) {
    OpenOutcome outcome;
    if (text::TrimBlanks(path).empty()) return outcome;
    outcome.opened = true;

    if (start == OpenStart::DiscardLoaded) project.procedures.makeEmpty();
    if (start != OpenStart::KeepLoaded) ResetStatistics(project.statistics);

    project.graphicsRefs.clear();
    project.openedPath = path;
    outcome.name = FileNameOf(path);
    outcome.folder = FolderOf(path);

    outcome.projectFile = KindOfFile(path) == FileKind::ProjectFile;
    if (outcome.projectFile) {
        project.procedures.makeEmpty();
        outcome.projectListCleared = true;
        outcome.failure = ReadProjectFile(project, files, path);
        if (!project.sourceEntries.empty())
            outcome.ended = !LoadEntries(project, files, outcome, SourceEntriesToLoad(project, text::LastChars(path, 3)));
        ResolveStartupObject(project);
        return outcome;
    }

    if (keepSingleFiles) {
        project.procedures.advance();
    } else {
        project.procedures.makeEmpty();
        outcome.projectListCleared = true;
    }
    std::string entry(path);
    outcome.loads.push_back(LoadSourceEntry(project, files, entry, {}));
    outcome.ended = !outcome.loads.back().path;
    if (!outcome.ended) project.sourceEntries.resize(1);
    return outcome;
}

}  // namespace quillbox::project
