#pragma once

#include "index/SymbolIndex.h"
#include "project/ProcedureTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillbox::analysis {

// Where a symbol's name stands: its declaration, or the header of one of a procedure's
// bodies.
struct SymbolPlace {
    index::SymbolId symbol;
    std::uint16_t body = 0;  // of a procedure: the accessor whose header it is
    index::Position at;
};

// The index's side of the procedure table's rows. The rows and the index read the same
// files (the index's files are the loaded sources, in their order), so a row's
// procedure is the one whose header stands among the row's lines.
class RowSymbols {
public:
    RowSymbols(const project::ProcedureTable& table, const index::SymbolIndex& index);

    // The index's file of the row; nothing when the index does not hold it.
    std::optional<std::uint32_t> fileOf(project::RowNumber row) const;

    // The header of the row's procedure, named as the row's key names it; nothing when
    // the index has no such header among the row's lines.
    std::optional<SymbolPlace> procedureOf(project::RowNumber row) const;

private:
    const project::ProcedureTable& table_;
    const index::SymbolIndex& index_;
};

}  // namespace quillbox::analysis
