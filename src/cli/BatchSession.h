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
// files already open. An ".FRX" file holds pictures, not code: it is refused.
class BatchSession {
public:
    void open(const std::string& path);

    project::Project& project() { return project_; }
    const std::vector<project::SourceLoad>& loads() const { return loads_; }
    const std::optional<Failure>& projectFailure() const { return projectFailure_; }
    // Messages for the paths that could not be read, one per path.
    const std::vector<std::string>& failures() const { return failures_; }
    // Writes each notice and failure to err; the exit code: 0 when every path was read, else 1.
    int reportFailures(std::ostream& err) const;
    // The project window's file items after the last open: each loaded file, a tab.
    const std::vector<std::string>& projectWindowItems() const { return projectWindowItems_; }
    // Writes the notices to err: the sources that were not read for being binary files.
    void reportNotices(std::ostream& err) const;

private:
    host::LocalFileSystem files_;
    project::Project project_;
    std::vector<project::SourceLoad> loads_;
    std::optional<Failure> projectFailure_;
    std::vector<std::string> failures_;
    std::vector<std::string> projectWindowItems_;
    std::vector<std::string> notices_;
    std::size_t sourceWindows_ = 0;
};

}  // namespace quillbox::cli
