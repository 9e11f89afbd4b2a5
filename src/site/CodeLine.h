#pragma once

#include "project/ProcedureTable.h"
#include "site/CodeDecoder.h"
#include "site/SiteMap.h"

#include <span>
#include <string>
#include <string_view>

namespace quillbox::site {

// What colouring a line needs to know about the lines before it.
struct CodeLineState {
    bool continuedComment = false;
};

// Where a line of code stands: its row and the links of its file line, in column order.
struct CodePlace {
    const SiteMap& map;
    project::RowNumber row;
    std::span<const CodeLink> links;
    const CodeDecoder& decoder;
};

// Appends one line of code, escaped, its keywords, strings, comments and numbers in
// spans of class k, s, c and n, the names of its links linked to their declarations.
void AppendCodeLine(std::string& html, std::string_view line, CodeLineState& state, const CodePlace& place);

}  // namespace quillbox::site
