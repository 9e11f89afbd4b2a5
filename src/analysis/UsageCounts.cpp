/*
 * Counts the uses of candidate names by putting them all in one list, searching for them in a
 * single pass and handing the results back by position. A name's position is its only link to its
 * candidate, so the loops that gather names and the loops that store counts must walk the tables
 * in the same order.
 */
#include "analysis/UsageCounts.h"

#include "analysis/UpperCode.h"
#include "base/NameMatcher.h"
#include "base/Text.h"

#include <algorithm>

namespace quillbox::analysis {

std::string SearchedName(std::string_view name) {
    return std::string(text::Contains(name, "()") ? name.substr(0, name.size() - 1) : name);
}

base::NameMatcher::Findings CountUses(const std::vector<std::string_view>& trimmedCode, CandidateTables& tables,
               const std::function<void()>& afterEachRow) {
    std::vector<std::string> names;
    for (const auto* declared : {&tables.declares, &tables.globals})
        for (const Candidate& candidate : *declared) names.push_back(SearchedName(candidate.name));
    for (const Candidate& candidate : tables.procedures) names.push_back(candidate.name);

    const base::NameMatcher::Findings found =
        base::NameMatcher(names, base::NameMatcher::LetterCase::IgnoreAscii).find(trimmedCode, afterEachRow);
    std::size_t name = 0;
    for (auto* declared : {&tables.declares, &tables.globals})
        for (Candidate& candidate : *declared) candidate.uses = found.hits(name++);
    for (Candidate& candidate : tables.procedures) {
        const std::span<const std::uint32_t> rows = found.holders(name++);
        // The binary search needs the holding rows in ascending order. A procedure of row 5 found
        // in rows 3, 5 and 9 gets 3 - 1 = 2 uses.
        const bool ownRow = std::binary_search(rows.begin(), rows.end(), static_cast<std::uint32_t>(candidate.row));
        candidate.uses = static_cast<std::int64_t>(rows.size()) - (ownRow ? 1 : 0);
    }
    return found;
}

}  // namespace quillbox::analysis
