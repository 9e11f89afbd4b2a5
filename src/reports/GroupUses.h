#pragma once

#include "index/SymbolIndex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::reports {

// A use of a name from a file that no project holding the name's file holds.
struct CrossProjectUse {
    index::SymbolId target;
    std::uint32_t file = 0;  // the using file, an index into the index's files
    index::Position at;
};

// Every such use in the index of the loaded group, in file order and then in place order.
std::vector<CrossProjectUse> CrossProjectUses(const project::Project& loaded, const index::SymbolIndex& index);

// The group's closing section of a report: a heading and one line per use, CR LF after
// each: "NAME<TAB>FILE<TAB>PROJECTS<TAB>used in FILE:LINE<TAB>PROJECTS" (the project files
// holding each file), or "None found".
std::string CrossProjectUsesText(const project::Project& loaded, const index::SymbolIndex& index);

}  // namespace quillbox::reports
