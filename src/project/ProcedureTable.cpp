#include "project/ProcedureTable.h"

#include "base/Text.h"

namespace quillbox::project {

void ProcedureTable::makeEmpty() {
    rows_.clear();
    rowCount_ = 1;
}

ProcedureRow& ProcedureTable::row(RowNumber number) {
    const auto index = static_cast<std::size_t>(number);
    if (index >= rows_.size()) rows_.resize(index + 1 + index / 2);
    return rows_[index];
}

const ProcedureRow& ProcedureTable::row(RowNumber number) const {
    static const ProcedureRow kEmpty;
    const auto index = static_cast<std::size_t>(number);
    return (number > 0 && index < rows_.size()) ? rows_[index] : kEmpty;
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
