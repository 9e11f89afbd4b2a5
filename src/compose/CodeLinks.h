#pragma once

#include "site/SiteInputs.h"

#include <vector>

namespace quillbox::index {
class SymbolIndex;
}

namespace quillbox::compose {

// The site's links as the symbol index resolved them: each source's names that lead to a
// declaration, and the uses of procedures inside procedures.
struct CodeLinks {
    std::vector<std::vector<site::CodeLink>> links;  // for each indexed source, in file order
    std::vector<site::ProcedureUse> procedureUses;
};

// Every resolved reference of the index as a link; a name the index did not resolve has none.
CodeLinks CodeLinksOf(const index::SymbolIndex& index);

}  // namespace quillbox::compose
