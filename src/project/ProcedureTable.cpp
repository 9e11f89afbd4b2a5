/*
 * Stores procedure rows in blocks that are added as higher row numbers are asked for, and packs
 * row number, file and name into tab-separated keys. blockOf and firstRowOf describe the same
 * layout from two sides and must change together. Growing adds blocks without moving existing
 * rows, so a reference to a row holds until makeEmpty.
 */
#include "project/ProcedureTable.h"

#include "base/Parallel.h"
#include "base/Text.h"

#include <bit>

namespace quillbox::project {

void ProcedureTable::makeEmpty() {
    blocks_.clear();
    // An empty table still counts one row.
    rowCount_ = 1;
}

namespace {

// The blocks below the first one of the largest size, and where that one starts.
constexpr std::size_t kGrowingBlocks = 7;

}  // namespace

// With F rows in the first block, the blocks start at 0, F, 2F, 4F and so on up to 32F, then at
// 64F, the largest size, and every 64F after that. Row 5F gives bit_width(5) = 3, the block from
// 4F to 8F - 1.
std::size_t ProcedureTable::blockOf(std::size_t row) {
    static_assert(kFirstBlockRows << (kGrowingBlocks - 1) == kLargestBlockRows);
    if (row < kLargestBlockRows) return std::bit_width(row / kFirstBlockRows);
    return kGrowingBlocks + (row - kLargestBlockRows) / kLargestBlockRows;
}

std::size_t ProcedureTable::firstRowOf(std::size_t block) {
    if (block == 0) return 0;
    if (block <= kGrowingBlocks) return kFirstBlockRows << (block - 1);
    return kLargestBlockRows * (block - kGrowingBlocks + 1);
}

void ProcedureTable::addBlocksUpTo(std::size_t block) {
    const std::size_t first = blocks_.size();
    if (block < first) return;
    // Sized before the threads start, so each one fills only its own slot.
    blocks_.resize(block + 1);
    // Making a block writes every row of it: large tables are made on several threads.
    RunInParallel(block + 1 - first, [this, first](std::size_t i) {
        blocks_[first + i] = std::make_unique<ProcedureRow[]>(firstRowOf(first + i + 1) - firstRowOf(first + i));
    });
}

void ProcedureTable::makeRoomFor(RowNumber lastRow) { addBlocksUpTo(blockOf(static_cast<std::size_t>(lastRow))); }

// Makes the blocks up to this row when needed but leaves rowCount_ alone. The number must not be
// negative, as it is cast to an unsigned index.
ProcedureRow& ProcedureTable::row(RowNumber number) {
    const auto index = static_cast<std::size_t>(number);
    const std::size_t block = blockOf(index);
    addBlocksUpTo(block);
    return blocks_[block][index - firstRowOf(block)];
}

// Reading never grows the table: a row outside the blocks is answered with one shared empty row.
const ProcedureRow& ProcedureTable::row(RowNumber number) const {
    static const ProcedureRow kEmpty;
    if (number <= 0) return kEmpty;
    const auto index = static_cast<std::size_t>(number);
    const std::size_t block = blockOf(index);
    return block < blocks_.size() ? blocks_[block][index - firstRowOf(block)] : kEmpty;
}

// The rows stay in the table, so the numbers of later rows do not shift.
void UnlistRows(ProcedureTable& table) {
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        ProcedureRow& row = table.row(r);
        row.fileName.clear();
        row.name.clear();
        row.mark.clear();
        row.source = kNoSource;
    }
}

std::string MakeKey(RowNumber row, std::string_view fileName, std::string_view name) {
    std::string key = std::to_string(row);
    key += text::kTab;
    key += fileName;
    key += text::kTab;
    key += name;
    return key;
}

// For "12", "Main.bas" and "Load" the tabs stand at 2 and 11, so 8 characters from position 3 are
// the file. Without a second tab the rest of the key is taken.
std::string FileOfKey(std::string_view key) {
    const std::size_t first = key.find(text::kTab);
    if (first == std::string_view::npos) return {};
    const std::size_t second = key.find(text::kTab, first + 1);
    const std::size_t length = second == std::string_view::npos ? std::string_view::npos : second - first - 1;
    return std::string(text::TrimBlanks(key.substr(first + 1, length)));
}

std::string NameOfKey(std::string_view key) {
    const std::size_t first = key.find(text::kTab);
    if (first == std::string_view::npos) return {};
    const std::size_t second = key.find(text::kTab, first + 1);
    if (second == std::string_view::npos) return {};
    return std::string(text::TrimBlanks(key.substr(second + 1)));
}

}  // namespace quillbox::project
