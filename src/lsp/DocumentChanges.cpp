/*
 * Edits a document's text as one change from the client says. A change without a range replaces
 * everything; one with a range has both ends turned into byte offsets first, so a refused change
 * leaves the text as it was.
 */
#include "lsp/DocumentChanges.h"

namespace quillbox::lsp {

namespace {

// The byte offset in the text of a protocol position; past the end: the end.
std::optional<std::size_t> OffsetOf(const std::string& text, const SourceText& lines, const Json& position,
                                    PositionEncoding units) {
    if (!position.is_object() || !position.contains("line") || !CountOf(position["line"]) ||
        !position.contains("character") || !CountOf(position["character"]))
        return std::nullopt;
    const std::optional<index::Position> place = IndexPosition(lines, position, units);
    if (!place) return text.size();
    const std::string_view line = lines.line(place->line);
    // Columns count from 1: a line starting at byte 10 and column 3 give offset 12. The
    // subtraction holds only if the line is a view into this same text.
    return static_cast<std::size_t>(line.data() - text.data()) + place->column - 1;
}

}  // namespace

bool ApplyChange(std::string& text, const Json& change, PositionEncoding units) {
    if (!change.is_object() || !change.contains("text") || !change["text"].is_string()) return false;
    const std::string& replacement = change["text"].get_ref<const std::string&>();
    if (!change.contains("range")) {
        text = replacement;
        return true;
    }
    const Json& range = change["range"];
    if (!range.is_object()) return false;
    const SourceText lines(text, std::nullopt);
    // Passes the bytes that the lines are views of, not the caller's string, as OffsetOf subtracts
    // their addresses.
    const std::optional<std::size_t> start = OffsetOf(lines.bytes(), lines, range.value("start", Json()), units);
    const std::optional<std::size_t> end = OffsetOf(lines.bytes(), lines, range.value("end", Json()), units);
    if (!start || !end || *end < *start) return false;
    text.replace(*start, *end - *start, replacement);
    return true;
}

}  // namespace quillbox::lsp
