/*
 * Opens the projects, groups and single files given to a batch run and keeps account of what went
 * wrong. open takes one path at a time and openTogether several as one group; both pass the loaded
 * sources through noteWindowItem and noteLoad, which fill the window list, the notices and the
 * problems. Each problem carries a flag that says whether it fails the run. The report methods
 * only read these lists, so they belong after the last open.
 */
#include "cli/BatchSession.h"

#include "cli/CurrentFolder.h"
#include "cli/ReadFailure.h"
#include "project/LoadTexts.h"
#include "project/GroupFile.h"
#include "project/PathKind.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace quillbox::cli {

namespace {

// A path a project file names, with its "\\" separators as "/".
std::string SlashSeparated(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

void BatchSession::open(const std::string& typedPath) {
    using project::OpenStart;
    const std::string path = typedPath == kStandardInput ? typedPath : AbsolutePath(typedPath);
    // Recorded before anything can fail, so that inputPaths also names a path that could not be
    // opened.
    openedPaths_.push_back(path);
    if (std::optional<Failure> failure = files_.take(path)) {
        notePathUnreadable(failure->message);
        return;
    }
    // The overload with an error code does not throw; a path whose state cannot be read counts as
    // no folder and goes on.
    if (std::error_code error; std::filesystem::is_directory(path, error)) {
        notePathUnreadable(path + " is a folder, not a project or source file: it is not opened");
        return;
    }
    if (project::KindOfFile(path) == project::FileKind::FrxFile) {
        notePathUnreadable("File " + path + " holds pictures (.FRX), not source code: it is not opened");
        return;
    }
    if (project::IsGroupFilePath(path)) return openGroup(path);
    // The first path starts with nothing open; once an earlier one has put a source in a window,
    // the next is added to what is loaded.
    const OpenStart start = sourceWindows_ > 0 ? OpenStart::KeepLoaded : OpenStart::NothingOpen;
    project::OpenOutcome outcome = project::OpenFile(project_, files_, path, start, /*keepSingleFiles=*/true);
    if (!outcome.opened) return;
    if (outcome.projectFile) {
        projectFailure_ = outcome.failure;
        // A project file opened on its own takes the place of a group opened earlier.
        group_.reset();
    }
    if (outcome.failure) notePathUnreadable(ReadFailure(path));
    // Must come before the loop, or the items of the sources just loaded would be dropped too.
    if (outcome.projectListCleared) projectWindowItems_.clear();
    for (project::SourceLoad& load : outcome.loads) {
        noteWindowItem(load);
        noteLoad(load, outcome.projectFile, path);
        // The load is moved away here, so both notes have to be taken before.
        loads_.push_back(std::move(load));
    }
    // Reads the last load to name the entry, so an outcome that ended must have brought at least
    // one.
    if (outcome.ended) noteStop(path, loads_.back().entry);
}

// Each project of a group is read as a project file is; one the group names that cannot
// be read is named, as a missing source of a project is.
void BatchSession::openGroup(const std::string& path) {
    noteGroup(project::OpenGroup(project_, files_, path));
    // group_ was filled by noteGroup in the line before; swapping the two would read an empty or
    // earlier group.
    if (group_->failure) notePathUnreadable(ReadFailure(path));
}

void BatchSession::openTogether(const std::vector<std::string>& typedPaths) {
    std::vector<std::string> projects;
    for (const std::string& typedPath : typedPaths) {
        const std::string path = AbsolutePath(typedPath);
        openedPaths_.push_back(path);
        project::GroupFile group;
        if (project::IsGroupFilePath(path)) group = project::ReadGroupFile(files_, path);
        else group.projectPaths.push_back(path);
        // The failure is noted without returning, so the other paths are still opened.
        if (group.failure) notePathUnreadable(ReadFailure(path));
        // A project named both by itself and by a group is opened once, at its first mention.
        // Paths are compared as exact text, and their order matters because the first becomes the
        // startup project.
        for (std::string& member : group.projectPaths)
            if (std::find(projects.begin(), projects.end(), member) == projects.end()) projects.push_back(std::move(member));
    }
    noteGroup(project::OpenProjects(project_, files_, projects, /*firstIsStartup=*/true));
}

void BatchSession::noteGroup(project::ProjectGroup group) {
    group_ = std::move(group);
    projectFailure_ = group_->failure;
    // The group replaces what was listed, so its members start from an empty window list.
    projectWindowItems_.clear();
    for (const project::GroupProject& member : group_->projects) {
        openedPaths_.push_back(member.path);
        // An unreadable member is reported but does not fail the run by itself.
        if (member.failure) problems_.push_back({ReadFailure(SlashSeparated(member.path)), false});
        for (const project::SourceLoad& load : member.loads) {
            noteWindowItem(load);
            noteLoad(load, true, member.path);
            // Copied and not moved, as group_ keeps its members with their loads.
            loads_.push_back(load);
        }
        if (member.ended) noteStop(member.path, member.loads.back().entry);
    }
}

void BatchSession::noteWindowItem(const project::SourceLoad& load) {
    // A source without a path gets no window and is not counted.
    if (!load.path) return;
    ++sourceWindows_;
    projectWindowItems_.push_back({load.entry + '\t', load.source.value_or(project::kNoSource)});
}

void BatchSession::noteStop(const std::string& path, const std::string& entry) {
    problems_.push_back({path + ": the open stopped at " + entry + ", whose \"..\\\" climbs above the top folder", true});
}

void BatchSession::noteLoad(const project::SourceLoad& load, bool projectFile, const std::string& path) {
    if (const std::optional<std::string> message = project::NotReadMessage(load)) {
        notices_.push_back(project::EscapedSeparators(*load.path) + ": " + *message);
    } else if (load.result == project::kFileNotFound) {
        // A source missing from a project is only named, while a single file that is not found is
        // the very path that was typed and fails the run.
        if (projectFile) problems_.push_back({ReadFailure(SlashSeparated(*load.path)), false});
        else notePathUnreadable(ReadFailure(path));
    } else if (load.result == project::kErrorReadingFile) {
        problems_.push_back({SlashSeparated(*load.path) + ":" + std::string(project::LoadResultCaption(*load.result)), true});
    }
}

void BatchSession::notePathUnreadable(std::string message) {
    problems_.push_back({std::move(message), true});
    pathUnreadable_ = true;
}

std::vector<std::string> BatchSession::inputPaths() const {
    std::vector<std::string> paths = openedPaths_;
    for (const project::SourceLoad& load : loads_)
        if (load.path)
            if (std::optional<std::filesystem::path> found = files_.disk().resolve(*load.path)) paths.push_back(found->string());
    return paths;
}

void BatchSession::reportNotices(std::ostream& err) const {
    for (const std::string& message : notices_) err << message << '\n';
}

int BatchSession::reportFailures(std::ostream& err) const {
    reportNotices(err);
    bool failed = false;
    // Goes through all problems even after one has failed the run, so that each message is
    // printed; notices do not affect the exit code.
    for (const Problem& problem : problems_) {
        err << problem.message << '\n';
        failed = failed || problem.failsTheRun;
    }
    return failed ? 1 : 0;
}

}  // namespace quillbox::cli
