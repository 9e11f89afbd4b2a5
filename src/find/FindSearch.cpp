/*
 * Searches procedure-table code for a text already prepared for comparing. SearchTextAsCompared
 * prepares that text, and the same exact flag must then go to the search, since an exact search
 * compares bytes as they are. FindInProject tells which rows hold the text, while the two
 * occurrence functions give byte positions within one code text. No state is kept between calls.
 */
#include "find/FindSearch.h"

#include "base/Text.h"

#include <functional>

namespace quillbox::find {

namespace {

char Fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// The searcher looks characters up by hash, so two that FoldedEqual calls equal must hash alike:
// 'a' and 'A' both hash as 'A'.
struct FoldedHash {
    std::size_t operator()(char c) const { return std::hash<char>()(Fold(c)); }
};
struct FoldedEqual {
    bool operator()(char a, char b) const { return Fold(a) == Fold(b); }
};

using FoldedSearcher = std::boyer_moore_horspool_searcher<std::string_view::const_iterator, FoldedHash, FoldedEqual>;
using ExactSearcher = std::boyer_moore_horspool_searcher<std::string_view::const_iterator>;

template <typename Searcher>
bool Holds(std::string_view code, std::string_view compared, const Searcher& searcher) {
    // An empty text is found in every code text that is not blank.
    const std::string_view trimmed = text::TrimBlanks(code);
    if (compared.empty()) return !trimmed.empty();
    return std::search(trimmed.begin(), trimmed.end(), searcher) != trimmed.end();
}

std::string ItemOfKey(std::string_view key) {
    // A key of 12, tab, Main.frm, tab, Load gives Main.frm, tab, Load; a key without a tab gives
    // an empty item.
    const std::size_t tab = key.find(text::kTab);
    return tab == std::string_view::npos ? std::string() : std::string(key.substr(tab + 1));
}

template <typename Searcher>
std::vector<std::size_t> OccurrencesBy(std::string_view code, std::size_t length, const Searcher& searcher) {
    std::vector<std::size_t> found;
    // Goes on behind the whole hit, so "aa" is found in "aaaa" at 0 and 2, not at 1. The length
    // must be above zero, or the search would never move on.
    for (auto at = std::search(code.begin(), code.end(), searcher); at != code.end();
         at = std::search(at + static_cast<std::ptrdiff_t>(length), code.end(), searcher))
        found.push_back(static_cast<std::size_t>(at - code.begin()));
    return found;
}

}  // namespace

std::string SearchTextAsCompared(std::string_view searchBox, bool exact) {
    const std::string_view trimmed = text::TrimBlanks(searchBox);
    return exact ? std::string(trimmed) : text::UpperAscii(trimmed);
}

std::vector<FindHit> FindInProject(const project::ProcedureTable& table, std::string_view compared, bool exact) {
    // Both searchers are built once for all rows and keep iterators into compared, whose
    // characters must stay in place until the loop ends.
    const FoldedSearcher folded(compared.begin(), compared.end());
    const ExactSearcher exactly(compared.begin(), compared.end());
    std::vector<FindHit> hits;
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        const bool found = exact ? Holds(row.code, compared, exactly) : Holds(row.code, compared, folded);
        if (found) hits.push_back({r, ItemOfKey(row.key)});
    }
    return hits;
}

std::size_t FirstOccurrenceIgnoringCase(std::string_view code, std::string_view compared) {
    const auto found = std::search(code.begin(), code.end(), FoldedSearcher(compared.begin(), compared.end()));
    // An empty text counts as found at 0 even in an empty code, where the begin and the end are
    // the same.
    return found == code.end() && !compared.empty() ? std::string_view::npos
                                                    : static_cast<std::size_t>(found - code.begin());
}

std::vector<std::size_t> EveryOccurrence(std::string_view code, std::string_view compared, bool exact) {
    if (compared.empty()) return {};
    if (exact) return OccurrencesBy(code, compared.size(), ExactSearcher(compared.begin(), compared.end()));
    return OccurrencesBy(code, compared.size(), FoldedSearcher(compared.begin(), compared.end()));
}

}  // namespace quillbox::find
