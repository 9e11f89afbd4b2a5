#pragma once

#include "base/Failure.h"
#include "host/FileSystem.h"
#include "project/OpenSequence.h"
#include "project/Project.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

// One project of a loaded group: what its project file says, the loads of its entries
// (a file it shares with a project before it is not read again: its load carries the
// place the first read gave it) and the counts over its own files.
struct GroupProject {
    std::string path;
    std::optional<Failure> failure;  // "PATH could not be read: REASON"
    Project file;                    // its project file lines, information and source list; no rows
    std::vector<SourceLoad> loads;
    Statistics statistics;
    bool startup = false;            // the group's StartupProject=
    bool ended = false;              // an entry gave no path: its later entries are not loaded

    // Its loaded files' places among the group's sources, in its load order.
    std::vector<SourcePlace> places() const;
};

// A project group as loaded: its projects in order (the start-up project first) and,
// in the one project model, every file of every project once, in the order first loaded.
struct ProjectGroup {
    std::string path;                // the group file; empty for projects opened together
    std::optional<Failure> failure;  // the group file could not be read
    std::vector<GroupProject> projects;
};

// Opens a group into project: empties it, loads each project's files after the last
// one's (the project file lines and information the model keeps are the first
// project's), and counts the statistics over every file once.
ProjectGroup OpenGroup(Project& project, const host::FileSystem& files, std::string_view path);

// Opens the projects at paths as one group that no group file names, as OpenGroup does;
// the first is the start-up project when firstIsStartup.
ProjectGroup OpenProjects(Project& project, const host::FileSystem& files, const std::vector<std::string>& paths,
                          bool firstIsStartup);

}  // namespace quillbox::project
