/*
 * Converts between the protocol's positions, which count lines from 0 and columns in the client's
 * units, and the index's, which count lines and byte columns from 1. Outgoing ranges are all built
 * from PositionJson; incoming positions pass through CountOf and IndexPosition, which reject
 * malformed values before anything is looked up. File paths and URIs are converted here too.
 */
#include "lsp/ProtocolPositions.h"

#include "base/Uri.h"

#include <filesystem>

namespace quillbox::lsp {

Json PositionJson(const SourceText& text, index::Position at, PositionEncoding units) {
    const std::uint32_t line = at.line == 0 ? 0 : at.line - 1;
    return {{"line", line}, {"character", text.columns().clientColumn(text.line(at.line), at.column, units)}};
}

Json RangeJson(const SourceText& text, index::Position at, std::uint32_t bytes, PositionEncoding units) {
    return {{"start", PositionJson(text, at, units)}, {"end", PositionJson(text, {at.line, at.column + bytes}, units)}};
}

Json LinesRangeJson(const SourceText& text, std::uint32_t first, std::uint32_t last, PositionEncoding units) {
    // The end column is one past the last byte: 11 for a line of 10 bytes, 1 for an empty one.
    const auto end = static_cast<std::uint32_t>(text.line(last).size()) + 1;
    return {{"start", PositionJson(text, {first, 1}, units)}, {"end", PositionJson(text, {last, end}, units)}};
}

std::optional<std::uint64_t> CountOf(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    // A non-negative number can also be stored as signed, as when code builds the JSON from an
    // int. 3.0 is a float and gives nothing.
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0)
        return static_cast<std::uint64_t>(value.get<std::int64_t>());
    return std::nullopt;
}

std::optional<index::Position> IndexPosition(const SourceText& text, const Json& position, PositionEncoding units) {
    if (!position.is_object() || !position.contains("line") || !position.contains("character")) return std::nullopt;
    const std::optional<std::uint64_t> line = CountOf(position["line"]);
    const std::optional<std::uint64_t> character = CountOf(position["character"]);
    // Compared in 64 bits, before the cast below, so a huge line cannot wrap into a valid one.
    // With 10 lines, 0 to 9 pass and become 1 to 10.
    if (!line || !character || *line >= text.lineCount()) return std::nullopt;
    const auto number = static_cast<std::uint32_t>(*line + 1);
    // Clamped, not cut off: a plain cast would turn 4294967296 into column 0.
    const std::uint64_t column = std::min<std::uint64_t>(*character, UINT32_MAX);
    return index::Position{number,
                           text.columns().byteColumn(text.line(number), static_cast<std::uint32_t>(column), units)};
}

Json LocationJson(const std::string& path, const Json& range) {
    return {{"uri", uri::OfFile(path)}, {"range", range}};
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // An escape needs two hex digits after the percent sign: "%20" gives 2 * 16 + 0 = 32, a
        // space. Anything else, such as "%zz" or a "%4" at the end, stays as written. Decoded text
        // is not decoded again, so "%2541" becomes "%41".
        if (text[at] == '%' && at + 2 < text.size() + 0 && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> PathOfUri(const std::string& uri) {
    constexpr std::string_view kScheme = "file://";
    if (!uri.starts_with(kScheme)) return std::nullopt;
    std::string_view rest = std::string_view(uri).substr(kScheme.size());
    const std::size_t slash = rest.find('/');  // after the authority, empty or "localhost"
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string path = PercentDecoded(rest.substr(slash));
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace quillbox::lsp
