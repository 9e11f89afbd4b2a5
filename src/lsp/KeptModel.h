#pragma once

#include "lsp/Workspace.h"
#include "project/Project.h"
#include "project/SourceReader.h"

#include <memory>
#include <string>
#include <vector>

namespace quillbox::lsp {

// The project model the diagnostics of one served project are made from, kept between
// changes: a change splits again only the files whose text is not the one the rows were
// split from, and puts their rows in place of the old ones.
class KeptModel {
public:
    // The model as of the project's texts, read through files: loaded whole (or taken over
    // from the project) the first time, when asked to or when the project serves other files,
    // else with only the changed files split again.
    const project::Project& update(const ServedProject& project, const host::FileSystem& files, bool reload);

private:
    void load(const ServedProject& project, const host::FileSystem& files);
    void replaceRows(project::SourcePlace place, const host::FileSystem& files);
    // The file at place split as the rows of the model were: from the text they came from.
    project::SplitSource splitAsLoaded(project::SourcePlace place) const;
    // The row after the last of the file at place, whose text split into rows.
    project::RowNumber endOfRows(project::SourcePlace place, const project::ProcedureTable& rows) const;

    project::Project model_;
    std::vector<std::string> filePaths_;                    // of the project the model was loaded for
    std::vector<std::shared_ptr<const SourceText>> texts_;  // per loaded source: the bytes its rows come from
    std::vector<bool> read_;                                // per loaded source: whether those could be read
    bool loaded_ = false;
};

}  // namespace quillbox::lsp
