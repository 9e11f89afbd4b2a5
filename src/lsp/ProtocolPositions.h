#pragma once

#include "index/Symbol.h"
#include "lsp/SourceText.h"

#include <nlohmann/json.hpp>

#include <string>

namespace quillbox::lsp {

using Json = nlohmann::json;

// The protocol's {line, character} of a 1-based line and byte column of the text.
Json PositionJson(const SourceText& text, index::Position at, PositionEncoding units);

// The range of a name of `bytes` bytes at the place; one that would run past the line's
// end ends with it.
Json RangeJson(const SourceText& text, index::Position at, std::uint32_t bytes, PositionEncoding units);

// The range of whole lines, from the first's start to the last's end.
Json LinesRangeJson(const SourceText& text, std::uint32_t first, std::uint32_t last, PositionEncoding units);

// The 1-based line and byte column of the protocol's position; nothing when it is no
// position or lies past the last line (a column past a line's end is the line's end).
std::optional<index::Position> IndexPosition(const SourceText& text, const Json& position, PositionEncoding units);

// A whole number not below 0, nothing for any other value.
std::optional<std::uint64_t> CountOf(const Json& value);

// {uri, range} of a place of a file.
Json LocationJson(const std::string& path, const Json& range);

// The absolute path of a file URI, percent escapes decoded; nothing for another scheme.
std::optional<std::string> PathOfUri(const std::string& uri);

}  // namespace quillbox::lsp
