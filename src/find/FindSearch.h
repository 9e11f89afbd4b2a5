#pragma once

#include "project/ProcedureTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::find {

// One row whose code holds the search text: listed as its key without the row number.
struct FindHit {
    project::RowNumber row;
    std::string item;  // file name, tab, section or procedure name
};

// The search box's text as it is compared: trimmed, and upper-cased unless exact.
std::string SearchTextAsCompared(std::string_view searchBox, bool exact);

// Every row from 1 to the row count whose code text contains the compared text
// (ignoring ASCII letter case unless exact), each listed once, in table order.
std::vector<FindHit> FindInProject(const project::ProcedureTable& table, std::string_view compared, bool exact);

// The zero-based position of the first occurrence ignoring letter case, or npos.
std::size_t FirstOccurrenceIgnoringCase(std::string_view code, std::string_view compared);

// The zero-based position of every occurrence of a non-empty compared text, each one
// starting after the end of the one before (ignoring ASCII letter case unless exact).
std::vector<std::size_t> EveryOccurrence(std::string_view code, std::string_view compared, bool exact);

// A stretch of a code text as a text pane shows it, in shown characters (each CR LF
// line end is one).
struct ShownSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

// How many lines to scroll so that a hit on zero-based line `line` stands 14 lines
// below the top (none when the line is within the first 15), or as far down as a pane
// of visibleLines lines shows it, should that be fewer.
inline int LinesToScrollForHit(int line, int visibleLines) {
    const int below = std::max(0, std::min(14, visibleLines - 1));
    return std::max(0, line - below);
}

}  // namespace quillbox::find
