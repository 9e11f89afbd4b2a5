#pragma once

#include "project/ProcedureTable.h"
#include "site/CodeDecoder.h"
#include "site/SiteMap.h"

#include <string>
#include <string_view>

namespace quillbox::site {

// What colouring a line needs to know about the lines before it.
struct CodeLineState {
    bool continuedComment = false;
};

// Where a line of code stands: its page and row, for the names it links to.
struct CodePlace {
    const SiteMap& map;
    std::size_t page;
    project::RowNumber row;
    const CodeDecoder& decoder;
};

// Appends one line of code, escaped, its keywords, strings, comments and numbers in
// spans of class k, s, c and n, every name the site defines linked to its definition.
void AppendCodeLine(std::string& html, std::string_view line, CodeLineState& state, const CodePlace& place);

}  // namespace quillbox::site
