#pragma once

#include "base/Failure.h"
#include "index/SymbolIndex.h"
#include "xref/IndexTexts.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::xref {

// For each node, the cycle it lies on (numbered from 1; 0 for none) in the graph whose
// edges run from each referrer to the node it refers to: nodes of one strongly connected
// component share a number.
std::vector<std::uint32_t> CyclesOf(const std::vector<std::vector<std::uint32_t>>& referrers);

// The part of the call graph a drawing shows: the procedures within depth calls of the
// roots, and the calls among them.
struct CallGraphScope {
    // Each a procedure's name or MODULE.NAME, ignoring case. None: the project's start-up
    // object (the procedures of its start-up form, or the Main procedures of its standard
    // modules) and every event handler.
    std::vector<std::string> roots;
    std::uint32_t depth = 2;
};

// The call graph of the indexed procedures as a Graphviz digraph: one node per Sub,
// Function and Property (labelled with its file and name) in a cluster per file, one edge
// from each procedure to each procedure its body names; the procedures of every cycle of
// the whole graph and the calls within a cycle red. Or, when a root names no procedure,
// why.
std::variant<std::string, Failure> CallGraphDot(const project::Project& project, const index::SymbolIndex& index,
                                                const IndexTexts& texts, const CallGraphScope& scope);

}  // namespace quillbox::xref
