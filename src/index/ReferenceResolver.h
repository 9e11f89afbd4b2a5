#pragma once

#include "index/NameTables.h"

#include <string_view>
#include <vector>

namespace quillbox::index {

// The resolved references of one file's code (pass two of the index): every name outside
// comments, strings, "Attribute" lines and the form description, resolved by VB's scope
// rules, and each event handler's link to its object and event. A name that resolves to
// nothing, or to one of several candidates, is left out.
std::vector<Reference> ResolveReferences(const NameTables& tables, std::uint32_t file, std::string_view text);

}  // namespace quillbox::index
