#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {

using RowNumber = std::int64_t;

// One section of a source file: its declarations, attributes or one procedure.
struct ProcedureRow {
    std::string fileName;
    std::string name;
    std::string mark;  // "l" event procedure, "r" anything else
    std::string key;   // row number, tab, file name, tab, name
    std::string code;  // lines, each ending in CR LF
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

private:
    std::vector<ProcedureRow> rows_;  // index = row number; index 0 unused
    RowNumber rowCount_ = 0;
};

// "&Close windows" with the one-window option on: every row keeps its key and code but
// loses its file name, name and list mark, so that no list shows it again.
void UnlistRows(ProcedureTable& table);

std::string MakeKey(RowNumber row, std::string_view fileName, std::string_view name);

// The text between the first and second tab, trimmed of blanks.
std::string FileOfKey(std::string_view key);
// The text after the second tab, trimmed of blanks.
std::string NameOfKey(std::string_view key);

}  // namespace quillbox::project
