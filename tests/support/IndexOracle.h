#pragma once

#include "index/SymbolIndex.h"

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace quillbox::testing {

// A resolved use of a name: its file, the place of the name's first letter, the symbol.
struct ResolvedUse {
    std::uint32_t file = 0;
    index::Position at;
    index::SymbolId target;

    auto operator<=>(const ResolvedUse&) const = default;
};

// Every resolved use of the project's code, decided the slow way: each name of each
// statement tried against every declared symbol by VB's scope and member rules. files: the
// index's declarations (their references are not read); texts: each file's bytes;
// projectNames: the names the project files give their projects. Sorted.
std::vector<ResolvedUse> ResolveByBruteForce(const std::vector<index::FileIndex>& files,
                                             const std::vector<std::string>& texts,
                                             const std::vector<std::string>& projectNames);

// The index's own references in the same form, sorted.
std::vector<ResolvedUse> ResolvedUsesOf(const index::SymbolIndex& index);

}  // namespace quillbox::testing
