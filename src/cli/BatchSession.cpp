#include "cli/BatchSession.h"

#include "project/SourceReader.h"

#include <ostream>

namespace quillbox::cli {

void BatchSession::open(const std::string& path) {
    using project::OpenStart;
    const OpenStart start = sourceWindows_ > 0 ? OpenStart::KeepLoaded : OpenStart::NothingOpen;
    project::OpenOutcome outcome = project::OpenFile(project_, files_, path, start, /*keepSingleFiles=*/true);
    if (!outcome.opened) return;
    caption_ = "QuillBox - " + outcome.name;
    if (outcome.projectFile) projectMessage_ = outcome.message;
    if (outcome.message) failures_.push_back(*outcome.message);
    for (project::SourceLoad& load : outcome.loads) {
        if (load.path) ++sourceWindows_;
        if (!outcome.projectFile && load.result == project::kFileNotFound)
            failures_.push_back("File " + path + " not found");
        if (load.binary) notices_.push_back(project::BinaryFileMessage(load.entry));
        loads_.push_back(std::move(load));
    }
}

void BatchSession::reportNotices(std::ostream& err) const {
    for (const std::string& message : notices_) err << message << '\n';
}

int BatchSession::reportFailures(std::ostream& err) const {
    reportNotices(err);
    for (const std::string& message : failures_) err << message << '\n';
    return failures_.empty() ? 0 : 1;
}

}  // namespace quillbox::cli
