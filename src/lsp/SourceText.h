#pragma once

#include "lsp/TextColumns.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::lsp {

// One file's bytes as the index read them, by line, with the columns of its lines.
class SourceText {
public:
    SourceText(std::string bytes, std::optional<text::CodePageConverter> codePage);

    const std::string& bytes() const { return bytes_; }
    std::uint32_t lineCount() const { return static_cast<std::uint32_t>(starts_.size()); }
    // The 1-based line without its line end; empty past the last line.
    std::string_view line(std::uint32_t number) const;
    const TextColumns& columns() const { return columns_; }

private:
    std::string bytes_;
    std::vector<std::size_t> starts_;
    TextColumns columns_;
};

}  // namespace quillbox::lsp
