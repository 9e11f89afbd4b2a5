#pragma once

#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "project/Project.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::cli {

// Opens paths one after another as the desktop program would with nothing loaded at
// start, one window per file and single files kept, answering No to closing the
// files already open. A relative path is taken from the current folder.
class BatchSession {
public:
    void open(const std::string& path);

    project::Project& project() { return project_; }
    const std::vector<project::SourceLoad>& loads() const { return loads_; }
    const std::optional<std::string>& projectMessage() const { return projectMessage_; }
    // True when a path given to open could not be read at all.
    bool pathUnreadable() const { return pathUnreadable_; }
    // Writes a line for every load that failed to err; the exit code: 1 when a path or
    // a source could not be read or an open stopped early, 0 when only entries of a
    // project are missing on disk (projects often name files never shipped) or all is well.
    int reportFailures(std::ostream& err) const;
    // The main window caption after the last open.
    std::string caption() const { return caption_; }

private:
    struct Problem {
        std::string message;
        bool failsTheRun;
    };

    void noteLoad(const project::SourceLoad& load, bool projectFile, const std::string& path);

    host::LocalFileSystem files_;
    project::Project project_;
    std::vector<project::SourceLoad> loads_;
    std::optional<std::string> projectMessage_;
    std::vector<Problem> problems_;
    bool pathUnreadable_ = false;
    std::string caption_ = "QuillBox";
    std::size_t sourceWindows_ = 0;
};

}  // namespace quillbox::cli
