#include "project/ProcedureTable.h"

#include "base/Text.h"

#include <bit>

namespace quillbox::project {

void ProcedureTable::makeEmpty() {
    blocks_.clear();
    rowCount_ = 1;
}

std::size_t ProcedureTable::blockOf(std::size_t row) { return std::bit_width(row / kFirstBlockRows); }

std::size_t ProcedureTable::firstRowOf(std::size_t block) {
    return block == 0 ? 0 : kFirstBlockRows << (block - 1);
}

ProcedureRow& ProcedureTable::row(RowNumber number) {
    const auto index = static_cast<std::size_t>(number);
    const std::size_t block = blockOf(index);
    while (blocks_.size() <= block) {
        const std::size_t next = blocks_.size();
        blocks_.push_back(std::make_unique<ProcedureRow[]>(firstRowOf(next + 1) - firstRowOf(next)));
    }
    return blocks_[block][index - firstRowOf(block)];
}

const ProcedureRow& ProcedureTable::row(RowNumber number) const {
    static const ProcedureRow kEmpty;
    if (number <= 0) return kEmpty;
    const auto index = static_cast<std::size_t>(number);
    const std::size_t block = blockOf(index);
    return block < blocks_.size() ? blocks_[block][index - firstRowOf(block)] : kEmpty;
}

void UnlistRows(ProcedureTable& table) {
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        ProcedureRow& row = table.row(r);
        row.fileName.clear();
        row.name.clear();
        row.mark.clear();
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
