#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::xref {

// For each row, the cycle it lies on (numbered from 1; 0 for none) in the graph whose
// edges run from each referrer to the row it refers to (FindReferrers): rows of one
// strongly connected component share a number.
std::vector<std::uint32_t> CyclesOf(const std::vector<std::vector<std::uint32_t>>& referrers);

// The call graph of the procedures as a Graphviz digraph: one node per procedure
// (labelled with its file and name), one edge from each referring procedure to the one it
// calls; procedures and calls of a cycle are red.
std::string CallGraphDot(const project::Project& project, const std::vector<std::vector<std::uint32_t>>& referrers);

}  // namespace quillbox::xref
