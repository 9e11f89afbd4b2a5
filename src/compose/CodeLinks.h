#pragma once

#include "index/SymbolIndex.h"
#include "site/SiteInputs.h"

#include <string>
#include <vector>

namespace quillbox::compose {

// The site's links as the symbol index resolved them: each source's names that lead to a
// declaration, the uses of procedures inside procedures, the names declared outside
// procedures with their uses, and the event procedures with what calls them.
struct CodeLinks {
    std::vector<std::vector<site::CodeLink>> links;  // for each indexed source, in file order
    std::vector<site::ProcedureUse> procedureUses;
    std::vector<std::vector<site::DeclaredName>> declared;  // for each indexed source
    std::vector<std::string> moduleNames;                   // for each indexed source
    std::vector<site::EventHandler> handlers;
};

// Every resolved reference of the index as a link, and every declaration outside a
// procedure as a link to its uses; a name the index did not resolve has none. The texts
// of the sources (read through text) give the hover texts of the declarations.
CodeLinks CodeLinksOf(const index::SymbolIndex& index, const index::SymbolIndex::TextReader& text);

}  // namespace quillbox::compose
