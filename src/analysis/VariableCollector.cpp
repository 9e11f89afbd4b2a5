/*
 * Finds the variables that Dim lines declare and counts the uses of each. CollectVariables passes
 * each keyed row to CollectRowVariables, which takes the names from DimNames and has them counted
 * by CountLocalUses for a procedure or by CountFormLevelUses for a form's declarations. The two
 * counts differ in kind: the first is occurrences within one text, the second is the number of
 * rows that hold the name.
 */
#include "analysis/VariableCollector.h"

#include "analysis/TypeSuffix.h"
#include "base/NameMatcher.h"
#include "base/Parallel.h"
#include "base/Text.h"

namespace quillbox::analysis {

namespace {

using project::RowNumber;
using text::TrimBlanks;
using base::NameMatcher;
constexpr auto npos = std::string_view::npos;
constexpr std::size_t kSearchesBeforeMatcher = 8;

// Overlapping ones too; an empty name occurs nowhere.
std::int64_t OccurrencesOf(std::string_view text, std::string_view name) {
    // Without this, find would match the empty name at every position.
    if (name.empty()) return 0;
    std::int64_t count = 0;
    // Going on one character after each hit counts overlaps: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(name); at != npos; at = text.find(name, at + 1)) ++count;
    return count;
}

void AddDimNames(std::string_view line, DimRule rule, std::vector<std::string>& names) {
    if (text::Contains(line, "ReDim")) return;
    const std::size_t dim = line.find("Dim");
    // At least one character must follow the separator, which also keeps the substr below in
    // range.
    if (dim == npos || dim + 4 >= line.size()) return;
    const std::string_view list = line.substr(dim + 4);  // past "Dim" and the character after it
    // For "Dim a, b(5) As Integer" the list is "a, b(5) As Integer". The first item is "a"; the
    // next starts at 3 and is cut to "b(5)", then to "b(" for Local or "b" for Form.
    for (std::size_t from = 0;;) {
        const std::size_t comma = list.find(',', from);
        const bool last = comma == npos;
        // An item ends at its first blank once trimmed; the last one at its first blank
        // as it stands, so a last item after a doubled blank is empty.
        std::string_view item = !last                 ? TrimBlanks(list.substr(from, comma - from))
                                : from < list.size() ? list.substr(from)
                                                     : std::string_view();
        item = item.substr(0, item.find(' '));
        if (const std::size_t open = item.find('('); open != npos)
            item = item.substr(0, rule == DimRule::Local ? open + 1 : open);
        names.emplace_back(item);
        if (last) return;
        // After a trailing comma this lies past the end of the list; find then returns npos, and
        // the last item is an empty name.
        from = comma + 2;
    }
}

}  // namespace

std::vector<std::string> DimNames(std::string_view code, DimRule rule) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start < code.size();) {
        const std::size_t end = code.find(text::kCrLf, start);
        // On a last line without CR LF, end is npos and substr stops at the end of the text.
        AddDimNames(code.substr(start, end - start), rule, names);
        start = end == npos ? code.size() : end + 2;
    }
    return names;
}

std::vector<std::int64_t> CountLocalUses(std::string_view code, std::vector<std::string>& names) {
    for (std::string& name : names) name = std::string(StripTypeSuffix(name));
    // The min keeps substr from throwing on an empty text.
    const std::string_view searched = code.substr(std::min<std::size_t>(1, code.size()));
    std::vector<std::int64_t> uses;
    uses.reserve(names.size());
    // Building the matcher costs more than a few searches: most procedures declare few locals.
    if (names.size() <= kSearchesBeforeMatcher) {
        // Has to count as the matcher below does, overlaps and empty names included, or results
        // would change once a procedure has a ninth name.
        for (const std::string& name : names) uses.push_back(OccurrencesOf(searched, name));
        return uses;
    }
    const NameMatcher::Findings found = NameMatcher(names, NameMatcher::LetterCase::Sensitive).find({searched});
    for (std::size_t i = 0; i < names.size(); ++i) uses.push_back(found.hits(i));
    return uses;
}

std::vector<std::int64_t> CountFormLevelUses(const project::ProcedureTable& table, RowNumber declarationsRow,
                                             const std::vector<std::string>& names) {
    const std::string form = project::FileOfKey(table.row(declarationsRow).key);
    std::vector<std::string_view> walk;
    for (RowNumber r = declarationsRow; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        if (row.key.empty()) continue;
        // The walk ends at the first keyed row of another file, so rows of the form further down
        // are not reached.
        if (!text::Contains(project::FileOfKey(row.key), form)) break;
        walk.push_back(row.code);
    }
    // The holders index into walk, not into the table, so only their number is used.
    const NameMatcher::Findings found =
        NameMatcher(names, NameMatcher::LetterCase::Sensitive).find(walk, {}, NameMatcher::Counting::HoldersOnly);
    std::vector<std::int64_t> uses;
    for (std::size_t i = 0; i < names.size(); ++i) uses.push_back(static_cast<std::int64_t>(found.holders(i).size()));
    return uses;
}

namespace {

// The variables of one row, each with its usage count.
void CollectRowVariables(const project::ProcedureTable& table, RowNumber r, std::vector<Candidate>& variables) {
    const project::ProcedureRow& row = table.row(r);
    // The name part of the key tells the two kinds of row apart; declarations of files without
    // ".FRM" in their name are left out.
    const bool procedure = !text::Contains(project::NameOfKey(row.key), "declarations)");
    if (!procedure && !text::Contains(text::UpperAscii(project::FileOfKey(row.key)), ".FRM")) return;
    std::vector<std::string> names = DimNames(row.code, procedure ? DimRule::Local : DimRule::Form);
    if (names.empty()) return;
    const std::vector<std::int64_t> uses =
        procedure ? CountLocalUses(row.code, names) : CountFormLevelUses(table, r, names);
    // CountLocalUses has stripped the names by now, so a local "a%" is stored as "a", while a
    // form's variable keeps its suffix.
    for (std::size_t i = 0; i < names.size(); ++i) variables.push_back({std::move(names[i]), r, uses[i]});
}

}  // namespace

std::vector<Candidate> CollectVariables(const project::ProcedureTable& table,
                                        const std::function<void()>& afterEachRow) {
    const auto rows = static_cast<std::size_t>(std::max<RowNumber>(table.rowCount(), 0));
    std::vector<Candidate> variables =
        JoinedInOrder<Candidate>(rows, [&](std::size_t i, std::vector<Candidate>& found) {
            const auto r = static_cast<RowNumber>(i + 1);
            if (!TrimBlanks(table.row(r).key).empty()) CollectRowVariables(table, r, found);
        });
    // The key test must match the one above, so that the callback runs once for each row handed to
    // CollectRowVariables.
    for (std::size_t i = 1; afterEachRow && i <= rows; ++i)
        if (!TrimBlanks(table.row(static_cast<RowNumber>(i)).key).empty()) afterEachRow();
    return variables;
}

}  // namespace quillbox::analysis
