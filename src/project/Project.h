#pragma once

#include "project/ProcedureTable.h"
#include "project/Statistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::project {

// Facts taken from the keyed lines of the last project file read.
struct ProjectInformation {
    std::string startup;
    std::string title;
    std::string exeName;
    std::string iconForm;
    std::string majorVersion;
    std::string minorVersion;
    std::string revisionVersion;
    std::string helpFile;
    std::int64_t forms = 0;
    std::int64_t modules = 0;
    std::int64_t classes = 0;
    std::int64_t customControls = 0;
};

// The kind of project file the project file lines came from.
enum class ProjectKind { None, Mak, Vbp };

// A source file that an open read, with the path it was read from.
struct LoadedSource {
    std::string entry;  // the file name its rows carry
    std::string path;
};

// What the tools need of a loaded group: its projects and their sources (the site's start
// page lists them), and for the symbol index to tell their names apart the names the
// project files give, for each loaded source the projects (by place in the group) that
// hold it, and for each project the others it references. Empty when no group is loaded.
struct GroupScopes {
    std::vector<std::string> projectFiles;               // each project file's name, in group order
    std::vector<std::string> titles;                     // its report title: Title=, else its file's name;
                                                         // empty for a project that could not be read
    std::vector<std::vector<std::uint32_t>> sources;     // per project: its loaded sources, in its order
    std::vector<bool> activeX;                           // per project: IsActiveXProject
    bool startupFirst = false;                           // projectFiles[0] is the start-up project
    std::vector<std::string> projectNames;
    std::vector<std::vector<std::uint32_t>> holders;     // per loaded source
    std::vector<std::vector<std::uint32_t>> references;  // per project

    bool empty() const { return holders.empty(); }
    // The first project that holds a loaded source, which a group's reports list it under.
    std::optional<std::uint32_t> firstHolder(SourcePlace place) const {
        if (place >= holders.size() || holders[place].empty()) return std::nullopt;
        return holders[place].front();
    }
};

// The process-wide project model: filled by loading, read by every tool.
struct Project {
    std::vector<std::string> lines;           // project file lines; lines[0] is line 1
    ProjectKind kind = ProjectKind::None;
    ProjectInformation info;
    std::vector<std::string> sourceEntries;   // source file list; rewritten to file names on load
    std::vector<std::string> customControls;  // the lines naming .VBX / .OCX files
    ProcedureTable procedures;
    std::vector<std::string> graphicsRefs;    // .FRX references of the loaded forms
    Statistics statistics;
    std::string openedPath;                   // the project or file last opened
    std::vector<LoadedSource> loadedSources;  // the files whose rows the table holds, in load order
    GroupScopes group;                        // of a loaded group; emptied with the table
};

}  // namespace quillbox::project
