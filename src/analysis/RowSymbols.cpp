#include "analysis/RowSymbols.h"

#include "base/Text.h"
#include "index/Statements.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::analysis {

RowSymbols::RowSymbols(const project::ProcedureTable& table, const index::SymbolIndex& index)
    : table_(table), index_(index) {
    const std::vector<index::FileIndex>& files = index.files();
    for (std::uint32_t f = 0; f < files.size(); ++f) files_.emplace(text::UpperAscii(files[f].fileName), f);
}

std::optional<std::uint32_t> RowSymbols::fileOf(project::RowNumber row) const {
    const auto found = files_.find(text::UpperAscii(project::FileOfKey(table_.row(row).key)));
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

std::optional<SymbolPlace> RowSymbols::procedureOf(project::RowNumber row) const {
    const std::optional<std::uint32_t> file = fileOf(row);
    if (!file) return std::nullopt;
    const project::ProcedureRow& r = table_.row(row);
    const std::string recorded = project::NameOfKey(r.key);
    const std::string_view name = index::BareName(text::TrimBlanks(project::SearchName(recorded)));
    const index::FileIndex& indexed = index_.files()[*file];
    const std::uint32_t first = r.lines.fileLine(0), last = r.lines.lastFileLine();
    auto span = std::lower_bound(indexed.spans.begin(), indexed.spans.end(), first,
                                 [](const index::BodySpan& s, std::uint32_t line) { return s.firstLine < line; });
    for (; span != indexed.spans.end() && span->firstLine <= last; ++span) {
        const index::Symbol& symbol = indexed.symbols[span->symbol];
        if (text::EqualsIgnoringCase(symbol.name, name))
            return SymbolPlace{{*file, span->symbol}, span->body, symbol.bodies[span->body].header};
    }
    return std::nullopt;
}

}  // namespace quillbox::analysis
