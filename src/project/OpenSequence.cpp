/*
 * Loads a project file's sources, or one single file, into the project's tables and reports each
 * load in an OpenOutcome. OpenFile clears what the start mode and the kind of file call for, then
 * takes one of two ways: a project's entries are resolved first and read together through
 * LoadEntries and ReadLoads, while a single file goes through LoadSourceEntry. Both ways check the
 * name before reading, mark the new rows with their source's place and append to loadedSources, so
 * a place must equal the index its source gets there.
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

bool HasUnlistableName(std::string_view entry) { return entry.find_first_of("\t\r\n") != std::string_view::npos; }

namespace {

// Refuses a load whose name no list could show apart from its fields.
bool RefuseName(SourceLoad& load) {
    // A refused load keeps its path but gets no place, so it takes up no index in loadedSources.
    load.nameRefused = HasUnlistableName(load.entry);
    if (load.nameRefused) load.result = kErrorReadingFile;
    return load.nameRefused;
}

// Marks the rows from first on that a file wrote as that file's.
void ClaimRows(ProcedureTable& table, RowNumber first, SourcePlace place) {
    // Rows without a file name are passed over and keep the source they had.
    for (RowNumber r = first; r <= table.rowCount(); ++r)
        if (ProcedureRow& row = table.row(r); !row.fileName.empty()) row.source = place;
}

SourcePlace NextPlace(const Project& project) { return static_cast<SourcePlace>(project.loadedSources.size()); }

void NoteLoaded(Project& project, SourceLoad& load, const SourceRead& read) {
    load.result = read.result;
    load.binary = read.binary;
    // Taken before the push below, so it is the index the new source gets. The load must have a
    // path by now.
    load.source = NextPlace(project);
    project.loadedSources.push_back({load.entry, *load.path});
}

}  // namespace

SourceLoad LoadSourceEntry(Project& project, const host::FileSystem& files, std::string& entry,
                           std::string_view folder) {
    SourceLoad load;
    load.path = ResolveSourceEntry(entry, folder);
    // Copied only after resolving, which may rewrite the entry, so that the name check and the
    // load see the final name.
    load.entry = entry;
    if (load.path && !RefuseName(load)) {
        // Noted before the read adds rows: with 40 rows in the table, claiming starts at row 41.
        const RowNumber first = project.procedures.rowCount() + 1;
        NoteLoaded(project, load, ReadSource(project, files, *load.path, entry));
        ClaimRows(project.procedures, first, *load.source);
    }
    return load;
}

std::vector<Statistics> ReadLoads(Project& project, const host::FileSystem& files, const std::vector<SourceLoad*>& loads) {
    std::vector<SourceLoad*> read;
    for (SourceLoad* load : loads)
        if (!RefuseName(*load)) read.push_back(load);
    std::vector<SplitSource> split(read.size());
    // Fixed before anything is appended, so the threads can number their rows early: with 2
    // sources loaded, three files get places 2, 3 and 4. NoteLoaded must later append them in this
    // same order.
    const SourcePlace firstPlace = NextPlace(project);
    // Each task writes only its own element of split, which has its full size already; the shared
    // project is changed only afterwards.
    RunInParallel(read.size(), [&](std::size_t i) {
        split[i] = SplitSourceFile(files, *read[i]->path, read[i]->entry);
        ClaimRows(split[i].rows, 1, firstPlace + static_cast<SourcePlace>(i));
    });
    const std::vector<SourceRead> reads = AppendSources(project, split);
    std::vector<Statistics> counts(loads.size());
    for (std::size_t i = 0, r = 0; i < loads.size(); ++i) {
        // Refused loads are in loads but not in read, so r moves on only at a match. With A, a
        // refused B, and C, the second round leaves B's counts at their defaults and the third
        // pairs C with read[1].
        if (r == read.size() || loads[i] != read[r]) continue;
        NoteLoaded(project, *read[r], reads[r]);
        counts[i] = split[r++].counts;
    }
    return counts;
}

namespace {

// Rows refer to loaded sources by place, so the table and the list are cleared together.
void EmptyTable(Project& project) {
    project.procedures.makeEmpty();
    project.loadedSources.clear();
    project.group = {};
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
    // The load without a path stays in outcome.loads for the caller but is not read: if the third
    // entry fails, 2 are resolved and still loaded.
    const std::size_t resolved = outcome.loads.size() - first - (stopped ? 1 : 0);
    // Pointers are taken only now, because emplace_back above may move the loads.
    std::vector<SourceLoad*> read;
    for (std::size_t i = 0; i < resolved; ++i) read.push_back(&outcome.loads[first + i]);
    ReadLoads(project, files, read);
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
        // A project file replaces the loaded rows whatever start says, even with KeepLoaded.
        EmptyTable(project);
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
        EmptyTable(project);
        outcome.projectListCleared = true;
    }
    // When a single file joins what is loaded, the project file's data still describes the other
    // sources and stays.
    if (!keepSingleFiles || start == OpenStart::DiscardLoaded) ForgetProjectFile(project);
    std::string entry(path);
    outcome.loads.push_back(LoadSourceEntry(project, files, entry, {}));
    outcome.ended = !outcome.loads.back().path;
    if (!outcome.ended) project.sourceEntries.resize(1);
    return outcome;
}

}  // namespace quillbox::project
