#include "lsp/KeptModel.h"

#include "lsp/OverlayFiles.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::lsp {

namespace {

using project::ProcedureTable;
using project::RowNumber;
using project::SourcePlace;

// The first row of the file at place that is its own (the rows with a file name), if any.
std::optional<RowNumber> FirstOwnRow(const ProcedureTable& table, SourcePlace place) {
    for (RowNumber r = 1; r <= table.rowCount(); ++r)
        if (table.row(r).source == place) return r;
    return std::nullopt;
}

// The empty rows a file's split starts with: they stand before its own first row.
RowNumber LeadingEmptyRows(const ProcedureTable& rows) {
    RowNumber r = 1;
    while (r <= rows.rowCount() && rows.row(r).fileName.empty()) ++r;
    return r - 1;
}

// The rows from first on, moved into a table of their own numbered from 1.
ProcedureTable TakeRowsFrom(ProcedureTable& table, RowNumber first) {
    ProcedureTable taken;
    const RowNumber count = table.rowCount() - first + 1;
    taken.makeRoomFor(count);
    for (RowNumber r = 0; r < count; ++r) taken.row(r + 1) = std::move(table.row(first + r));
    taken.setRowCount(count);
    return taken;
}

void SubtractCounts(project::Statistics& total, const project::Statistics& less) {
    using project::Statistics;
    for (std::int64_t Statistics::*counter :
         {&Statistics::subs, &Statistics::functions, &Statistics::globalVariables, &Statistics::globalConstants,
          &Statistics::globalArrays, &Statistics::apiDeclarations, &Statistics::localVariables,
          &Statistics::localArrays, &Statistics::privateDeclarations, &Statistics::publicDeclarations,
          &Statistics::linesOfCode, &Statistics::remarks, &Statistics::sourceSize})
        total.*counter -= less.*counter;
}

// Takes one of each of the references out of the list: the list is only asked whether it
// holds a name, so its order may differ from a load's.
void RemoveEach(std::vector<std::string>& list, const std::vector<std::string>& references) {
    for (const std::string& reference : references)
        if (const auto found = std::find(list.begin(), list.end(), reference); found != list.end()) list.erase(found);
}

}  // namespace

const project::Project& KeptModel::update(const ServedProject& project, const host::FileSystem& files, bool reload) {
    if (reload || !loaded_ || filePaths_ != project.filePaths || model_.loadedSources.size() != project.texts.size()) {
        load(project, files);
        return model_;
    }
    for (SourcePlace place = 0; place < texts_.size(); ++place)
        if (texts_[place] != project.texts[place]) {
            replaceRows(place, files);
            texts_[place] = project.texts[place];
            read_[place] = project.index->files()[place].read;
        }
    return model_;
}

void KeptModel::load(const ServedProject& project, const host::FileSystem& files) {
    model_ = {};
    if (project.model)
        model_ = std::move(*project.model);
    else
        OpenServedModel(model_, files, project.path);
    filePaths_ = project.filePaths;
    texts_ = project.texts;
    read_.clear();
    for (const index::FileIndex& file : project.index->files()) read_.push_back(file.read);
    loaded_ = true;
}

// The old rows, counts and graphics references of the file are those of the text they were
// split from; the new ones are split from the file as it reads now.
void KeptModel::replaceRows(SourcePlace place, const host::FileSystem& files) {
    const project::SplitSource old = splitAsLoaded(place);
    std::vector<project::SplitSource> split(2);
    const project::LoadedSource& source = model_.loadedSources[place];
    split[0] = project::SplitSourceFile(files, source.path, source.entry);
    for (RowNumber r = 1; r <= split[0].rows.rowCount(); ++r)
        if (project::ProcedureRow& row = split[0].rows.row(r); !row.fileName.empty()) row.source = place;

    ProcedureTable& table = model_.procedures;
    const RowNumber rowsBefore = table.rowCount();
    const RowNumber end = endOfRows(place, old.rows);
    split[1].rows = TakeRowsFrom(table, end);
    table.setRowCount(end - 1 - old.rows.rowCount());
    project::AppendSources(model_, split);
    // Rows past the new end are empty, as rows not yet written are.
    for (RowNumber r = table.rowCount() + 1; r <= rowsBefore; ++r) table.row(r) = {};
    SubtractCounts(model_.statistics, old.counts);
    RemoveEach(model_.graphicsRefs, old.graphicsRefs);
}

project::SplitSource KeptModel::splitAsLoaded(SourcePlace place) const {
    if (!read_[place]) return {};  // a file that could not be read has no rows
    const project::LoadedSource& source = model_.loadedSources[place];
    const OverlayFiles loaded(OverlayFiles::Texts{{source.path, texts_[place]->bytes()}});
    return project::SplitSourceFile(loaded, source.path, source.entry);
}

// Empty rows can stand at either end of a file's rows, so where they end is told by the rows
// its text splits into: as many as it split into from its first row, or the first row of the
// next file that has one.
RowNumber KeptModel::endOfRows(SourcePlace place, const ProcedureTable& rows) const {
    const ProcedureTable& table = model_.procedures;
    if (const std::optional<RowNumber> own = FirstOwnRow(table, place))
        return *own - LeadingEmptyRows(rows) + rows.rowCount();
    for (SourcePlace next = place + 1; next < texts_.size(); ++next)
        if (const std::optional<RowNumber> own = FirstOwnRow(table, next))
            return *own - LeadingEmptyRows(splitAsLoaded(next).rows);
    return table.rowCount() + 1;
}

}  // namespace quillbox::lsp
