/*
 * Keeps the set of projects, groups and lone sources being served, each with its index and texts,
 * in step with the disk and with the client's open documents. Loading goes from groups to projects
 * to sources, each step passing over what an earlier one already covers. Afterwards an edit
 * replaces one file's text and indexes it again, while a changed project file loads its whole
 * project anew. Files are read through the overlay, so an open text has to be stored or dropped
 * before anything is indexed.
 */
#include "lsp/Workspace.h"

#include "base/Utf8.h"
#include "project/OpenSequence.h"
#include "project/ProjectGroup.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace quillbox::lsp {

namespace {

// Whether the path lies in the folder or below it.
bool IsUnder(const std::string& path, const std::string& folder) {
    // Compares whole path parts without asking the disk: against /w/src, /w/src/a.bas gives a.bas
    // and is under it, while /w/src2/a.bas gives ../src2/a.bas and is not.
    const auto relative = std::filesystem::path(path).lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::vector<std::string> OpenServedModel(project::Project& model, const host::FileSystem& files, const std::string& path) {
    if (IsGroupPath(path)) {
        std::vector<std::string> read;
        // A member that failed to open is not listed as read, so load() still tries it as a
        // project of its own.
        for (const project::GroupProject& member : project::OpenGroup(model, files, path).projects)
            if (!member.failure) read.push_back(member.path);
        return read;
    }
    if (project::OpenFile(model, files, path, project::OpenStart::NothingOpen, /*keepSingleFiles=*/true).projectFile)
        return {path};
    // Later steps take an empty list of project files as the mark of a lone source.
    return {};
}

ServedProject LoadServedProject(project::Project& model, const host::FileSystem& files, const std::string& path,
                                const std::optional<text::CodePageConverter>& codePage) {
    ServedProject served;
    served.path = path;
    served.projectFiles = OpenServedModel(model, files, path);
    served.index = std::make_shared<index::SymbolIndex>(index::IndexProject(model, files));
    // Paths and texts are filled in the index's file order, one of each per file, so that one file
    // number serves all three; an unreadable file therefore still gets an empty text.
    for (const index::FileIndex& file : served.index->files()) {
        served.filePaths.push_back(files.nameOnDisk(file.path).value_or(file.path));
        served.texts.push_back(
            std::make_shared<const SourceText>(files.readFile(file.path).value_or(std::string()), codePage));
    }
    return served;
}

Workspace::Workspace(std::string encoding) : encoding_(std::move(encoding)) {}

std::optional<text::CodePageConverter> Workspace::codePage() const {
    return CodePageNamed(encoding_);
}

std::optional<text::CodePageConverter> CodePageNamed(const std::string& encoding) {
    auto opened = text::CodePageConverter::Open(encoding, "UTF-8");
    if (auto* converter = std::get_if<text::CodePageConverter>(&opened)) return std::move(*converter);
    return std::nullopt;
}

// The requests ask only the index and the texts: the model is the diagnostics' alone.
std::unique_ptr<ServedProject> Workspace::loadProject(const std::string& path) const {
    auto model = std::make_shared<project::Project>();
    auto served = std::make_unique<ServedProject>(LoadServedProject(*model, files_, path, codePage()));
    served->model = std::move(model);
    return served;
}

void Workspace::load(const std::vector<std::string>& folders) {
    folders_ = folders;
    projects_.clear();
    const DiscoveredFiles found = DiscoverProjects(folders);
    // Holds both the sources and the project files served so far, so a project read by a group and
    // a source named by a project are not loaded twice.
    std::set<std::string> served;
    const auto serve = [&](const std::string& path) {
        projects_.push_back(loadProject(path));
        served.insert(projects_.back()->filePaths.begin(), projects_.back()->filePaths.end());
        served.insert(projects_.back()->projectFiles.begin(), projects_.back()->projectFiles.end());
    };
    // A group first: its projects' names resolve across them only when they are read together.
    for (const std::string& group : found.groups) serve(group);
    for (const std::string& path : found.projects)
        if (!served.contains(path)) serve(path);
    for (const std::string& source : found.sources)
        if (!served.contains(source)) projects_.push_back(loadProject(source));
}

std::optional<FileAt> Workspace::locate(const std::string& path) {
    for (const auto& project : projects_) {
        const auto& paths = project->filePaths;
        // The returned pointer is good only until that project is loaded again or dropped.
        if (const auto found = std::find(paths.begin(), paths.end(), path); found != paths.end())
            return FileAt{project.get(), static_cast<std::uint32_t>(found - paths.begin())};
    }
    return std::nullopt;
}

bool Workspace::inside(const std::string& path) const {
    return std::any_of(folders_.begin(), folders_.end(),
                       [&](const std::string& folder) { return IsUnder(path, folder); });
}

// The client's text in the bytes the file is written in: the project's code page, unless
// the file on disk is UTF-8 or the text has no character of it.
std::string Workspace::bytesForIndex(const std::string& path, const std::string& utf8) const {
    // Asks the disk beneath the open texts, as the stored text of an open document may already be
    // in another encoding than the file.
    const std::optional<std::string> disk = files_.disk().readFile(path);
    if (!disk || text::IsValidUtf8(*disk) || !text::ShownAsUtf8(utf8)) return utf8;
    auto opened = text::CodePageConverter::Open("UTF-8", encoding_.c_str());
    const auto* converter = std::get_if<text::CodePageConverter>(&opened);
    if (!converter) return utf8;
    // One character the code page lacks keeps the whole text in UTF-8, which the columns then
    // recognise as such; the two encodings are never mixed in one file.
    return converter->convertWhole(utf8).value_or(utf8);
}

bool Workspace::serveAloneIfUnserved(const std::string& path) {
    if (locate(path) || !inside(path) || !IsSourcePath(path) || !files_.exists(path)) return false;
    projects_.push_back(loadProject(path));
    return true;
}

void Workspace::setOpenText(const std::string& path, const std::string& utf8) {
    files_.setText(path, bytesForIndex(path, utf8));
    // Serving the source alone already indexes the new text, so indexing again is needed only when
    // that did not happen.
    if (!serveAloneIfUnserved(path)) reindexEverywhere(path);
}

void Workspace::closeText(const std::string& path) {
    files_.dropText(path);
    reindexEverywhere(path);
}

void Workspace::reloadFromDisk(const std::string& path) {
    bool served = false;
    for (auto& project : projects_)
        if (!project->projectFiles.empty() && (project->path == path || project->reads(path))) {
            project = loadProject(project->path);
            served = true;
        }
    // A new project file is loaded here. Any other path is served alone if it can be, or else
    // indexed again, except while the client has it open, since its text then stands in for the
    // disk.
    if (!served && inside(path) && (IsProjectPath(path) || IsGroupPath(path)) && files_.exists(path))
        projects_.push_back(loadProject(path));
    else if (!serveAloneIfUnserved(path) && !files_.texts().contains(path))
        reindexEverywhere(path);
    // Has to come last: a project just loaded may name a source served alone until now.
    dropServedElsewhere();
}

void Workspace::dropServedElsewhere() {
    std::set<std::string> sources, readByGroups;
    for (const auto& project : projects_) {
        // Lone sources add nothing to the set, or each would find its own path there and be
        // dropped.
        if (project->projectFiles.empty()) continue;
        sources.insert(project->filePaths.begin(), project->filePaths.end());
        if (IsGroupPath(project->path)) readByGroups.insert(project->projectFiles.begin(), project->projectFiles.end());
    }
    std::erase_if(projects_, [&](const auto& project) {
        return project->projectFiles.empty() ? sources.contains(project->path) : readByGroups.contains(project->path);
    });
}

void Workspace::reindexEverywhere(const std::string& path) {
    for (const auto& project : projects_) {
        const auto& paths = project->filePaths;
        // The same file can belong to several projects, so every index that holds it is updated,
        // not just the first that locate() would find.
        for (std::size_t file = 0; file < paths.size(); ++file)
            if (paths[file] == path) reindex(*project, static_cast<std::uint32_t>(file));
    }
}

// Only the changed file is read again: every other file's bytes are those its texts hold, so
// a change that makes the index resolve every file reads none of them from the disk.
void Workspace::reindex(ServedProject& project, std::uint32_t file) {
    // Read once, so that the index and the stored text are made from the same bytes.
    const std::optional<std::string> changed = files_.readFile(project.filePaths[file]);
    const auto read = [&](std::size_t source) -> std::optional<std::string> {
        if (source == file) return changed;
        // The stored text of an unread file is only an empty placeholder; handing it over would
        // turn a file that could not be read into an empty one.
        if (!project.index->files()[source].read) return std::nullopt;
        return project.text(source).bytes();
    };
    // Another holder, such as a diagnostics snapshot on its own thread, may be reading this index,
    // so a shared one is copied before it is changed. For the same reason the text below is
    // replaced by a new object and not edited.
    if (project.index.use_count() > 1) project.index = std::make_shared<index::SymbolIndex>(*project.index);
    project.index->reindex(file, read);
    project.texts[file] = std::make_shared<const SourceText>(changed.value_or(std::string()), codePage());
}

}  // namespace quillbox::lsp
