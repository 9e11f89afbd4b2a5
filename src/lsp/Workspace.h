#pragma once

#include "index/SymbolIndex.h"
#include "lsp/OverlayFiles.h"
#include "lsp/ProjectDiscovery.h"
#include "lsp/SourceText.h"
#include "project/Project.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::lsp {

// A project the server serves: a .VBP or .MAK, a group of them (.VBG), or a source no project
// names, served alone.
// A copy shares the index and the texts: the diagnostics are made from one while the
// requests go on with the other, which copies the index before it changes it.
struct ServedProject {
    std::string path;                       // absolute: the project or group file, or the lone source
    std::vector<std::string> projectFiles;  // the project files read: its own, or its group's; none for a source
    std::shared_ptr<index::SymbolIndex> index;
    std::vector<std::string> filePaths;                    // per index file: its absolute path on disk
    std::vector<std::shared_ptr<const SourceText>> texts;  // per index file: the bytes the index read
    // The model the index was built from, until the diagnostics take it over: they need not
    // load the project a second time.
    std::shared_ptr<project::Project> model;

    const SourceText& text(std::uint32_t file) const { return *texts[file]; }
    bool reads(const std::string& projectFile) const {
        return std::find(projectFiles.begin(), projectFiles.end(), projectFile) != projectFiles.end();
    }
};

// A file of a served project.
struct FileAt {
    ServedProject* project = nullptr;
    std::uint32_t file = 0;
};

// The projects under the workspace folders, and the documents the client has open.
class Workspace {
public:
    explicit Workspace(std::string encoding);

    // Finds and loads the projects under the folders (replacing what was served).
    void load(const std::vector<std::string>& folders);

    std::vector<std::unique_ptr<ServedProject>>& projects() { return projects_; }
    const OverlayFiles& files() const { return files_; }
    // The converter from the code page to UTF-8; none when the name is not known.
    std::optional<text::CodePageConverter> codePage() const;

    // The served file at the absolute path, in the first project that indexes it.
    std::optional<FileAt> locate(const std::string& path);
    // Whether the path lies inside a workspace folder.
    bool inside(const std::string& path) const;

    // The client's text (UTF-8) stands in for the file: the file is indexed again. A source
    // inside the folders that no project serves is served alone from now on.
    void setOpenText(const std::string& path, const std::string& utf8);
    // The file on disk counts again.
    void closeText(const std::string& path);
    // A file changed on disk: a project file loads its project again (a new one inside the
    // folders is loaded), a source is indexed again (a new one no project names is served alone).
    void reloadFromDisk(const std::string& path);

private:
    void reindex(ServedProject& project, std::uint32_t file);
    std::unique_ptr<ServedProject> loadProject(const std::string& path) const;
    std::string bytesForIndex(const std::string& path, const std::string& utf8) const;
    // Serves a source inside the folders that no project serves on its own; false when it is served or not such a
    // source.
    bool serveAloneIfUnserved(const std::string& path);
    // A lone source a project names, or a project a group reads, is served by that one alone.
    void dropServedElsewhere();
    void reindexEverywhere(const std::string& path);

    std::string encoding_;
    std::vector<std::string> folders_;
    OverlayFiles files_;
    std::vector<std::unique_ptr<ServedProject>> projects_;
};

// The converter from the code page to UTF-8; none when iconv knows no code page of that name.
std::optional<text::CodePageConverter> CodePageNamed(const std::string& encoding);

// Opens the project, group or lone source at path into model: the project files it read.
std::vector<std::string> OpenServedModel(project::Project& model, const host::FileSystem& files, const std::string& path);

// A project loaded through files into model: its index and texts.
ServedProject LoadServedProject(project::Project& model, const host::FileSystem& files, const std::string& path,
                                const std::optional<text::CodePageConverter>& codePage);

}  // namespace quillbox::lsp
