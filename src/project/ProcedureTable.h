#pragma once

#include "project/LineMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

using RowNumber = std::int64_t;

// The place (from 0) of a loaded file among the project's loaded sources, which is also
// its file in the symbol index built from them; kNoSource for a row of no loaded file.
using SourcePlace = std::uint32_t;
inline constexpr SourcePlace kNoSource = UINT32_MAX;

// One section of a source file: its declarations, attributes or one procedure.
struct ProcedureRow {
    std::string fileName;
    std::string name;
    std::string mark;  // "l" event procedure, "r" anything else
    std::string key;   // row number, tab, file name, tab, name
    std::string code;  // lines, each ending in CR LF
    LineMap lines;     // the file line of each line of code
    // The file it was read from: rows are found by it, never by their file name, which two
    // files can share and a third can contain.
    SourcePlace source = kNoSource;
    // Named after an object of its module (EventPrefixes): an event procedure whatever
    // its header holds. Kept when the row is unlisted.
    bool objectEvent = false;
};

// Rows numbered from 1 to the row count. Rows are allocated by advancing the row
// count; an advanced row that is never written stays empty. The table grows as needed.
class ProcedureTable {
public:
    RowNumber rowCount() const { return rowCount_; }
    void setRowCount(RowNumber count) { rowCount_ = count; }
    RowNumber advance() { return ++rowCount_; }

    // Empty, with the row count at 1: the state a new load starts from.
    void makeEmpty();

    ProcedureRow& row(RowNumber number);
    const ProcedureRow& row(RowNumber number) const;

    // Room up to row lastRow, made at once (on several threads) for a load that knows
    // how many rows it brings.
    void makeRoomFor(RowNumber lastRow);

private:
    // Rows in blocks, so that growing never moves a row: blocks double in size from
    // kFirstBlockRows up to kLargestBlockRows rows, then all have that size.
    static constexpr std::size_t kFirstBlockRows = 16;
    static constexpr std::size_t kLargestBlockRows = 1024;
    static std::size_t blockOf(std::size_t row);
    static std::size_t firstRowOf(std::size_t block);
    void addBlocksUpTo(std::size_t block);

    std::vector<std::unique_ptr<ProcedureRow[]>> blocks_;
    RowNumber rowCount_ = 0;
};

// "&Close windows" with the one-window option on: every row keeps its key and code but
// loses its file name, name, list mark and file, so that no list shows it again.
void UnlistRows(ProcedureTable& table);

std::string MakeKey(RowNumber row, std::string_view fileName, std::string_view name);

// The text between the first and second tab, trimmed of blanks.
std::string FileOfKey(std::string_view key);
// The text after the second tab, trimmed of blanks.
std::string NameOfKey(std::string_view key);

}  // namespace quillbox::project
