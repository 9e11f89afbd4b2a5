#pragma once

#include "base/Failure.h"
#include "host/FileSystem.h"
#include "project/ProcedureTable.h"
#include "project/Statistics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

struct Project;

// How an open treats what is loaded: nothing is open (no source window), the user
// answered Yes to closing the current files, or No.
enum class OpenStart { NothingOpen, DiscardLoaded, KeepLoaded };

// One source file loaded by an open, in load order.
struct SourceLoad {
    std::string entry;                 // the file name its rows carry
    std::optional<std::string> path;   // as built from the entry; none when it could not be
    std::optional<RowNumber> result;   // ReadSourceFile's result; none when not read
    bool binary = false;               // saved in binary format, so not read (result -2)
    bool nameRefused = false;          // HasUnlistableName: not read (result -2) nor loaded
    std::optional<SourcePlace> source; // its place among the project's loaded sources
};

// True when a name holds a tab, CR or LF: the characters that part the fields and lines
// of the keys, lists and reports its rows would stand in, so that no tool could tell
// where the name ends.
bool HasUnlistableName(std::string_view entry);

struct OpenOutcome {
    bool opened = false;                    // false for a blank path: nothing happened
    bool projectFile = false;               // .MAK or .VBP
    std::string name;                       // FileNameOf(path), for the main window caption
    std::string folder;                     // FolderOf(path)
    bool projectListCleared = false;        // the project window's list starts empty
    std::optional<Failure> failure;         // the project file could not be read
    std::vector<SourceLoad> loads;
    bool ended = false;                     // an entry gave no path: the rest of the open is skipped
};

// Loads one source entry: resolves it (rewriting it to its file name) and reads it.
SourceLoad LoadSourceEntry(Project& project, const host::FileSystem& files, std::string& entry,
                           std::string_view folder);

// Reads the files of loads (each with a path) at the same time, each apart, appends
// their rows in order and notes each one's result and place; a load refused for its
// name is not read. The counts of each file, in the order of loads (none for a refused one).
std::vector<Statistics> ReadLoads(Project& project, const host::FileSystem& files, const std::vector<SourceLoad*>& loads);

// The model side of opening a project or a single source file: empties the tables
// and statistics as start and the keep option say, reads the project file and
// loads its entries, or loads the single file (which, unless it joins what is loaded,
// also clears what the last project file said). The windows are the caller's.
OpenOutcome OpenFile(Project& project, const host::FileSystem& files, std::string_view path,
                     OpenStart start, bool keepSingleFiles);

}  // namespace quillbox::project
