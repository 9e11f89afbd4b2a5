/*
 * Translates between rows of the procedure table and the file lines of the symbol index. The
 * constructor sorts the file line ranges of the rows by file. Lookups then go from a row's line to
 * a file line to find a symbol, or from an index position through rowLinesAt and placeOfName to a
 * place in a row. A position that no row shows, or whose text no longer matches the name, gives no
 * place.
 */
#include "xref/NavigationIndex.h"

#include "base/Text.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::xref {

namespace {

// The code line of a row that shows file line fileLine; the row's lines run upwards.
std::optional<std::uint32_t> CodeLineOfFileLine(const project::LineMap& lines, std::uint32_t count,
                                                std::uint32_t fileLine) {
    std::uint32_t low = 0;
    std::uint32_t high = count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (lines.fileLine(middle) < fileLine) low = middle + 1;
        else high = middle;
    }
    // The count is tested first, since no code line has that number.
    if (low == count || lines.fileLine(low) != fileLine) return std::nullopt;
    return low;
}

// Where the name starts on the line when it stands at the 1-based column, maybe inside
// a bracket there. The row was read at the open and the index read the file again: only
// where they agree do the index's columns fit the row.
std::optional<std::uint32_t> NameColumn(std::string_view line, std::uint32_t column, std::string_view name) {
    // Column 0 must be turned away here, or column - 1 would wrap around.
    if (column == 0 || column > line.size()) return std::nullopt;
    std::string_view rest = line.substr(column - 1);
    if (rest.starts_with('[')) {
        rest.remove_prefix(1);
        // Steps past the bracket, so "[Next]" at column 5 gives 6, where the name itself starts.
        ++column;
    }
    if (!text::StartsWithIgnoringCase(rest, name)) return std::nullopt;
    return column;
}

}  // namespace

// For "A\r\nB\r\n", index 1 starts at byte 3 and gives "B"; index 2 stops at the text's size,
// where substr is still allowed and gives an empty line.
std::string_view CodeLine(std::string_view code, std::size_t index) {
    std::size_t start = 0;
    for (; index > 0 && start < code.size(); --index) {
        const std::size_t end = code.find('\n', start);
        start = end == std::string_view::npos ? code.size() : end + 1;
    }
    std::string_view line = code.substr(start);
    line = line.substr(0, line.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

NavigationIndex::NavigationIndex(const project::Project& project, index::SymbolIndex symbols)
    : table_(project.procedures), folder_(project::FolderOf(project.openedPath)), symbols_(std::move(symbols)) {
    // Needs symbols_ and table_ in place, as it sizes the lists by the index's files and reads the
    // rows.
    collectRows();
}

void NavigationIndex::collectRows() {
    rowsOfFile_.assign(symbols_.files().size(), {});
    // Row numbers start at 1 and include rowCount() itself.
    for (project::RowNumber number = 1; number <= table_.rowCount(); ++number) {
        const project::ProcedureRow& row = table_.row(number);
        // Leaves out rows whose source is not a file of the index and rows without file lines.
        if (row.source >= rowsOfFile_.size() || row.lines.lastFileLine() == 0) continue;
        const auto count = static_cast<std::uint32_t>(std::count(row.code.begin(), row.code.end(), '\n'));
        rowsOfFile_[row.source].push_back({row.lines.fileLine(0), row.lines.lastFileLine(), number, count});
    }
    // rowLinesAt searches by halving and relies on this order.
    for (std::vector<RowLines>& rows : rowsOfFile_)
        std::stable_sort(rows.begin(), rows.end(), [](const RowLines& a, const RowLines& b) { return a.first < b.first; });
}

const NavigationIndex::RowLines* NavigationIndex::rowLinesAt(std::uint32_t file, std::uint32_t fileLine) const {
    const std::vector<RowLines>& rows = rowsOfFile_[file];
    const auto after = std::upper_bound(rows.begin(), rows.end(), fileLine,
                                        [](std::uint32_t line, const RowLines& row) { return line < row.first; });
    if (after == rows.begin() || std::prev(after)->last < fileLine) return nullptr;
    return &*std::prev(after);
}

std::optional<project::RowNumber> NavigationIndex::rowShowing(project::SourcePlace source,
                                                              std::uint32_t fileLine) const {
    const RowLines* rows = source < rowsOfFile_.size() ? rowLinesAt(source, fileLine) : nullptr;
    if (!rows) return std::nullopt;
    return rows->row;
}

index::SymbolId NavigationIndex::symbolAt(project::RowNumber row, int line, std::uint32_t column) const {
    const project::ProcedureRow& shown = table_.row(row);
    // A negative line is refused before the cast would make it a huge one.
    if (shown.source >= symbols_.files().size() || line < 0) return index::kNoSymbol;
    return symbols_.symbolAt(shown.source, {shown.lines.fileLine(static_cast<std::uint32_t>(line)), column});
}

// Goes from file line to row, to code line, to column, and gives up at the first step that fails.
std::optional<CodePlace> NavigationIndex::placeOfName(std::uint32_t file, index::Position at,
                                                      std::string_view name) const {
    const RowLines* rows = rowLinesAt(file, at.line);
    if (!rows) return std::nullopt;
    const project::ProcedureRow& row = table_.row(rows->row);
    const std::optional<std::uint32_t> line = CodeLineOfFileLine(row.lines, rows->count, at.line);
    if (!line) return std::nullopt;
    const std::optional<std::uint32_t> column = NameColumn(CodeLine(row.code, *line), at.column, name);
    if (!column) return std::nullopt;
    return CodePlace{rows->row,
                     static_cast<int>(*line),
                     *column,
                     name.size(),
                     project::RelativeFile(row.fileName, folder_),
                     std::string(text::TrimBlanks(project::SearchName(row.name))),
                     at.line};
}

std::optional<CodePlace> NavigationIndex::declarationOf(index::SymbolId id) const {
    if (!id.valid()) return std::nullopt;
    const index::Symbol& symbol = symbols_.symbol(id);
    return placeOfName(id.file, symbol.at, symbol.name);
}

std::vector<CodePlace> NavigationIndex::usesOf(index::SymbolId id) const {
    std::vector<CodePlace> places;
    if (!id.valid()) return places;
    const std::string& name = symbols_.symbol(id).name;
    // Uses that no row shows are skipped, so the list can be shorter than the index's own.
    for (const index::Use& use : symbols_.usesOf(id))
        if (std::optional<CodePlace> place = placeOfName(use.file, symbols_.reference(use).at(), name))
            places.push_back(std::move(*place));
    return places;
}

}  // namespace quillbox::xref
