#include "cli/BatchSession.h"

#include "project/LoadTexts.h"
#include "project/PathKind.h"
#include "project/SourceReader.h"

#include <ostream>

namespace quillbox::cli {

void BatchSession::open(const std::string& path) {
    using project::OpenStart;
    if (project::KindOfFile(path) == project::FileKind::FrxFile) {
        failures_.push_back("File " + path + " holds pictures (.FRX), not source code: it is not opened");
        return;
    }
    const OpenStart start = sourceWindows_ > 0 ? OpenStart::KeepLoaded : OpenStart::NothingOpen;
    project::OpenOutcome outcome = project::OpenFile(project_, files_, path, start, /*keepSingleFiles=*/true);
    if (!outcome.opened) return;
    if (outcome.projectFile) projectFailure_ = outcome.failure;
    if (outcome.failure) failures_.push_back(outcome.failure->message);
    if (outcome.projectListCleared) projectWindowItems_.clear();
    for (project::SourceLoad& load : outcome.loads) {
        if (load.path) {
            ++sourceWindows_;
            projectWindowItems_.push_back(load.entry + '\t');
        }
        if (!outcome.projectFile && load.result == project::kFileNotFound)
            failures_.push_back(project::FileNotFoundMessage(path));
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
