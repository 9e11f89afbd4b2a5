#pragma once

#include "index/SymbolIndex.h"
#include "project/ProcedureTable.h"

namespace quillbox::project {
struct Project;
}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::xref {

// A place in the code: a row, a line of its code (from 0) and the name there.
struct CodePlace {
    project::RowNumber row = 0;
    int line = 0;
    std::uint32_t column = 0;  // 1-based byte column of the name on the line; 0: the line itself
    std::size_t length = 0;    // of the name, in bytes
    // How a list of places names it: the file relative to the project's folder, the
    // section's name without its header words, the line of the file.
    std::string file;
    std::string section;
    std::uint32_t fileLine = 0;
};

// The symbol index of a loaded project, seen through the rows of its procedure table:
// the code a source window shows is a row, and the index speaks of file lines. The
// index's files are the project's loaded sources, in their order.
class NavigationIndex {
public:
    // The project is the one the index's files were loaded into; it outlives this.
    NavigationIndex(const project::Project& project, index::SymbolIndex symbols);

    const index::SymbolIndex& symbols() const { return symbols_; }

    // The symbol named at a 1-based byte column of a row's code line (from 0): a
    // declaration's name or a resolved use; kNoSymbol when none is.
    index::SymbolId symbolAt(project::RowNumber row, int line, std::uint32_t column) const;

    // Where a row shows the symbol's declaration (a procedure's first header), with its
    // name; nothing when no row shows the line (a control is declared in the form's
    // description, which no row holds).
    std::optional<CodePlace> declarationOf(index::SymbolId id) const;

    // The resolved uses of a symbol that rows show, in the index's order.
    std::vector<CodePlace> usesOf(index::SymbolId id) const;

    // The row that shows line fileLine of the loaded file at source.
    std::optional<project::RowNumber> rowShowing(project::SourcePlace source, std::uint32_t fileLine) const;

private:
    // The file lines one row shows.
    struct RowLines {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        project::RowNumber row = 0;
        std::uint32_t count = 0;  // of its code lines
    };

    void collectRows();
    const RowLines* rowLinesAt(std::uint32_t file, std::uint32_t fileLine) const;
    std::optional<CodePlace> placeOfName(std::uint32_t file, index::Position at, std::string_view name) const;

    const project::ProcedureTable& table_;
    std::string folder_;  // of the project file opened
    index::SymbolIndex symbols_;
    std::vector<std::vector<RowLines>> rowsOfFile_;  // per file of the index, by their first line
};

// Line `index` (from 0) of a code text whose lines end in CR LF, without its line end;
// empty past the text's end.
std::string_view CodeLine(std::string_view code, std::size_t index);

}  // namespace quillbox::xref
