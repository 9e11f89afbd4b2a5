#pragma once

#include "base/Failure.h"
#include "cli/StreamedFiles.h"
#include "project/OpenSequence.h"
#include "project/Project.h"
#include "project/ProjectGroup.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::cli {

// Opens paths one after another as the desktop program would with nothing loaded at
// start, one window per file and single files kept, answering No to closing the
// files already open. A project group (.VBG) opens as a project file does, with every
// project of it in the one model. A relative path is taken from the current folder; "-" is a source
// read from standard input, and a FIFO is read as the file it names. An ".FRX" file
// holds pictures, not code: it is refused.
class BatchSession {
public:
    void open(const std::string& path);
    // Opens several projects and groups as one group: each group's projects in its order,
    // each project once, the first the start-up project.
    void openTogether(const std::vector<std::string>& paths);

    project::Project& project() { return project_; }
    // The files the opens read, for reading the loaded sources again.
    StreamedFiles& files() { return files_; }
    const std::vector<project::SourceLoad>& loads() const { return loads_; }
    const std::optional<Failure>& projectFailure() const { return projectFailure_; }
    // The group the last open of a project or group file read; nothing after a project file.
    const std::optional<project::ProjectGroup>& group() const { return group_; }
    // True when a path given to open could not be read at all: nothing is written then.
    bool pathUnreadable() const { return pathUnreadable_; }
    // Writes the notices and a line for every load that failed to err; the exit code: 1
    // when a path or a source could not be read or an open stopped early, 0 when only
    // entries of a project are missing on disk (projects often name files never
    // shipped), saved in binary format or refused for their names, or all is well.
    int reportFailures(std::ostream& err) const;
    // An item of the project window: a file's name and a tab, and its place among the
    // loaded sources (kNoSource when it was not loaded).
    struct ProjectWindowItem {
        std::string text;
        project::SourcePlace source = project::kNoSource;
    };
    // The project window's file items after the last open, one for each file found.
    const std::vector<ProjectWindowItem>& projectWindowItems() const { return projectWindowItems_; }
    // Every file the opens read or tried to read: the paths given and the files they name.
    std::vector<std::string> inputPaths() const;
    // Writes the notices to err: the sources that were not read for being binary files
    // or for their names.
    void reportNotices(std::ostream& err) const;

private:
    struct Problem {
        std::string message;
        bool failsTheRun;
    };

    void openGroup(const std::string& path);
    void noteGroup(project::ProjectGroup group);
    void noteLoad(const project::SourceLoad& load, bool projectFile, const std::string& path);
    void noteWindowItem(const project::SourceLoad& load);
    void noteStop(const std::string& path, const std::string& entry);
    void notePathUnreadable(std::string message);

    StreamedFiles files_;
    project::Project project_;
    std::vector<project::SourceLoad> loads_;
    std::optional<Failure> projectFailure_;
    std::optional<project::ProjectGroup> group_;
    std::vector<Problem> problems_;
    std::vector<ProjectWindowItem> projectWindowItems_;
    std::vector<std::string> notices_;
    std::vector<std::string> openedPaths_;
    bool pathUnreadable_ = false;
    std::size_t sourceWindows_ = 0;
};

}  // namespace quillbox::cli
