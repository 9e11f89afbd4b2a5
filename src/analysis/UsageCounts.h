#pragma once

#include "analysis/CandidateTables.h"
#include "base/NameMatcher.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::analysis {

// The text a Declare or global is searched as: a name holding "()" loses its last
// character (X() is searched as X().
std::string SearchedName(std::string_view name);

// Fills the usage counts of the Declare, globals and procedure candidates (upper case) in
// one pass over trimmedCode (TrimmedCode), ignoring its letter case: a Declare or global counts every occurrence of its
// searched name in every row, overlapping ones and its own declaration included; a
// procedure counts the rows other than its own whose code contains its name.
// afterEachRow, when given, runs once per row scanned. Returns the rows that hold each
// name: the Declares', then the globals', then the procedures', in table order.
base::NameMatcher::Findings CountUses(const std::vector<std::string_view>& trimmedCode, CandidateTables& tables,
               const std::function<void()>& afterEachRow = {});

}  // namespace quillbox::analysis
