/*
 * Splits a file's bytes into lines once, so that any 1-based line is later cut out by its stored
 * start offset.
 */
#include "lsp/SourceText.h"

namespace quillbox::lsp {

SourceText::SourceText(std::string bytes, std::optional<text::CodePageConverter> codePage)
    : bytes_(std::move(bytes)), columns_(bytes_, std::move(codePage)) {
    starts_.push_back(0);
    // A newline at the very end starts no further line: "a\nb\n" gives starts 0 and 2, and an
    // empty file still has one line.
    for (std::size_t at = bytes_.find('\n'); at != std::string::npos; at = bytes_.find('\n', at + 1))
        if (at + 1 < bytes_.size()) starts_.push_back(at + 1);
}

std::string_view SourceText::line(std::uint32_t number) const {
    if (number == 0 || number > starts_.size()) return {};
    const std::size_t start = starts_[number - 1];
    const std::size_t end = number < starts_.size() ? starts_[number] : bytes_.size();
    std::string_view text = std::string_view(bytes_).substr(start, end - start);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace quillbox::lsp
