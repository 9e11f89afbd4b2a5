#pragma once

#include "printing/ListingPage.h"

#include <string>
#include <string_view>

namespace quillbox::printing {

// Starts each further line of a wrapped source line; its characters count in the width.
inline constexpr std::string_view kContinuationPrefix = "\t>>";

// Prints a block of text from (x, y) line by line: lines end at CR LF, a line wider than
// 6.5 in breaks after its last blank (or at the width when that would leave fewer than 4
// characters) and goes on behind the continuation prefix; a line that would reach below
// 10.0 in goes to a new page first. Stops before the next line once printing is off.
// Code lines with line numbers start with their file line number, right-aligned in the
// page's number column, and wrap that much earlier; a continued line shows none.
void PrintTextBlock(ListingPage& page, std::string_view text, double y, double x);

// Prepares the surface for a block at (x, y): the code's face, or Arial.
void StartBlock(ListingPage& page, double y, double x);
// Prints one line of a block at x: a remark from its apostrophe on in italics when that
// option is on, else a continuation as the arrow and the continued text; code with syntax
// styles has its keywords bold and remarks italic. endsLine: the piece ends its source line.
void PrintBlockLine(ListingPage& page, std::string_view line, double x, bool endsLine);

}  // namespace quillbox::printing
