/*
 * Opens a path as a project file or as a single source and records in an OpenOutcome how each load
 * went. OpenFile first clears what the start mode and file kind call for, then either reads the
 * project file and loads its entries through LoadEntries or loads the one file through
 * LoadSourceEntry.
 */
#include "project/OpenSequence.h"

#include "base/Parallel.h"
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
        // Recorded whatever the read result was; only an entry without a path is left out.
        project.loadedSources.push_back({entry, *load.path});
    }
    return load;
}

namespace {

// The table and the list of loaded sources describe the same files, so they are emptied together.
void EmptyTable(Project& project) {
    project.procedures.makeEmpty();
    project.loadedSources.clear();
}

// Loads entries until one gives no path; returns false then. The files are read and
// split at the same time, each apart, and then appended in entry order.
bool LoadEntries(Project& project, const host::FileSystem& files, OpenOutcome& outcome,
                 const std::vector<std::size_t>& indices) {
    const std::size_t first = outcome.loads.size();
    bool stopped = false;
    for (std::size_t index : indices) {
        SourceLoad& load = outcome.loads.emplace_back();
        std::string& entry = project.sourceEntries[index];
        load.path = ResolveSourceEntry(entry, outcome.folder);
        load.entry = entry;
        stopped = !load.path;
        if (stopped) break;
    }
    // An entry without a path stays in loads as the last one but is not read: with first 0 and
    // three loads, the third without a path, read is 2.
    const std::size_t read = outcome.loads.size() - first - (stopped ? 1 : 0);
    std::vector<SplitSource> split(read);
    // Each task writes only its own split slot and leaves the project alone; loads no longer grows
    // here, so references into it stay valid. The project changes afterwards, in AppendSources.
    RunInParallel(read, [&](std::size_t i) {
        const SourceLoad& load = outcome.loads[first + i];
        split[i] = SplitSourceFile(files, *load.path, load.entry);
    });
    const std::vector<SourceRead> reads = AppendSources(project, split);
    for (std::size_t i = 0; i < read; ++i) {
        SourceLoad& load = outcome.loads[first + i];
        load.result = reads[i].result;
        load.binary = reads[i].binary;
        project.loadedSources.push_back({load.entry, *load.path});
    }
    return !stopped;
}

// What the last project file said, once its files are no longer loaded.
void ForgetProjectFile(Project& project) {
    project.lines.clear();
    project.kind = ProjectKind::None;
    project.info = {};
    project.customControls.clear();
}

}  // namespace

OpenOutcome OpenFile(Project& project, const host::FileSystem& files, std::string_view path,
                     OpenStart start, bool keepSingleFiles) {
    OpenOutcome outcome;
    // A blank path returns before the project is touched.
    if (text::TrimBlanks(path).empty()) return outcome;
    outcome.opened = true;
    const host::KeptFolderListings listings(files);

    if (start == OpenStart::DiscardLoaded) EmptyTable(project);
    if (start != OpenStart::KeepLoaded) ResetStatistics(project.statistics);

    project.graphicsRefs.clear();
    project.openedPath = path;
    outcome.name = FileNameOf(path);
    outcome.folder = FolderOf(path);

    outcome.projectFile = KindOfFile(path) == FileKind::ProjectFile;
    if (outcome.projectFile) {
        // A project file replaces what was loaded, whatever start says.
        EmptyTable(project);
        outcome.projectListCleared = true;
        // A failure is only recorded here; loading goes on as long as there are entries.
        outcome.failure = ReadProjectFile(project, files, path);
        if (!project.sourceEntries.empty())
            outcome.ended = !LoadEntries(project, files, outcome, SourceEntriesToLoad(project, text::LastChars(path, 3)));
        ResolveStartupObject(project);
        return outcome;
    }

    if (keepSingleFiles) {
        project.procedures.advance();
    } else {
        EmptyTable(project);
        outcome.projectListCleared = true;
    }
    // The last project file's data is kept only when single files are added to a table that was
    // not emptied above, since its rows can still be there.
    if (!keepSingleFiles || start == OpenStart::DiscardLoaded) ForgetProjectFile(project);
    std::string entry(path);
    outcome.loads.push_back(LoadSourceEntry(project, files, entry, {}));
    outcome.ended = !outcome.loads.back().path;
    if (!outcome.ended) project.sourceEntries.resize(1);
    return outcome;
}

}  // namespace quillbox::project
