/*
 * Finds the file and the header in the symbol index that belong to a row of the procedure table.
 * procedureOf asks fileOf for the file, then goes through that file's body spans for one whose
 * first line lies among the row's lines and whose symbol bears the row's name. The table and the
 * index are held by reference, so both must outlive this object.
 */
#include "analysis/RowSymbols.h"

#include "base/Text.h"
#include "index/Statements.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::analysis {

RowSymbols::RowSymbols(const project::ProcedureTable& table, const index::SymbolIndex& index)
    : table_(table), index_(index) {}

std::optional<std::uint32_t> RowSymbols::fileOf(project::RowNumber row) const {
    const project::SourcePlace source = table_.row(row).source;
    if (source >= index_.files().size()) return std::nullopt;
    return source;
}

std::optional<SymbolPlace> RowSymbols::procedureOf(project::RowNumber row) const {
    const std::optional<std::uint32_t> file = fileOf(row);
    if (!file) return std::nullopt;
    const project::ProcedureRow& r = table_.row(row);
    const std::string recorded = project::NameOfKey(r.key);
    const std::string_view name = index::BareName(text::TrimBlanks(project::SearchName(recorded)));
    const index::FileIndex& indexed = index_.files()[*file];
    const std::uint32_t first = r.lines.fileLine(0), last = r.lines.lastFileLine();
    // The binary search needs the spans sorted by firstLine; it skips those that begin above the
    // row.
    auto span = std::lower_bound(indexed.spans.begin(), indexed.spans.end(), first,
                                 [](const index::BodySpan& s, std::uint32_t line) { return s.firstLine < line; });
    for (; span != indexed.spans.end() && span->firstLine <= last; ++span) {
        const index::Symbol& symbol = indexed.symbols[span->symbol];
        // More than one header may stand among the row's lines, so the name decides.
        if (text::EqualsIgnoringCase(symbol.name, name))
            return SymbolPlace{{*file, span->symbol}, span->body, symbol.bodies[span->body].header};
    }
    return std::nullopt;
}

}  // namespace quillbox::analysis
