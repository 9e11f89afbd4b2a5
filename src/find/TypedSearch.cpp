/*
 * Bridges the text a user types and the bytes of the code texts. Some rows are shown as UTF-8 and
 * others in the chosen encoding, so the typed text is encoded to match a row before the byte
 * searches of FindSearch run. Their byte positions are then turned into shown characters or line
 * numbers for the windows.
 */
#include "find/TypedSearch.h"

#include "host/qtkit/CodeEncoding.h"
#include "host/qtkit/ShownText.h"

#include <algorithm>
#include <iterator>

namespace quillbox::find {

namespace {

std::string CodeOfTyped(const host::CodeEncoding& encoding, const QString& typed, bool utf8) {
    return utf8 ? host::Utf8CodeOfShown(typed) : host::CodeOfShown(encoding, typed);
}

// Hits of the rows that are shown as UTF-8, or of the others.
std::vector<FindHit> HitsShownAs(const project::ProcedureTable& table, std::vector<FindHit> hits, bool utf8) {
    // Drops hits in rows that are shown in the other encoding, where the same bytes would stand
    // for a different text.
    std::erase_if(hits, [&](const FindHit& hit) { return host::ShownAsUtf8(table.row(hit.row).code) != utf8; });
    return hits;
}

std::size_t ShownLength(const host::CodeEncoding& encoding, std::string_view bytes) {
    // Bytes and shown characters differ: a CR LF is two bytes but one shown character.
    return static_cast<std::size_t>(host::ShownCode(encoding, bytes).size());
}

}  // namespace

std::string ComparedWith(const host::CodeEncoding& encoding, std::string_view code, const QString& typed, bool exact) {
    return SearchTextAsCompared(CodeOfTyped(encoding, typed, host::ShownAsUtf8(code)), exact);
}

std::vector<FindHit> FindTyped(const host::CodeEncoding& encoding, const project::ProcedureTable& table,
                               const QString& typed, bool exact) {
    const std::string chosen = SearchTextAsCompared(CodeOfTyped(encoding, typed, false), exact);
    const std::string utf8 = SearchTextAsCompared(CodeOfTyped(encoding, typed, true), exact);
    // When both encodings give the same bytes, one search serves every row and needs no filtering.
    if (chosen == utf8) return FindInProject(table, chosen, exact);
    const std::vector<FindHit> shownChosen = HitsShownAs(table, FindInProject(table, chosen, exact), false);
    const std::vector<FindHit> shownUtf8 = HitsShownAs(table, FindInProject(table, utf8, exact), true);
    std::vector<FindHit> hits;
    // Each row is shown in just one way, so the lists share no row. Both are in row order, which
    // std::merge needs: rows 2, 7 and row 4 become 2, 4, 7.
    std::merge(shownChosen.begin(), shownChosen.end(), shownUtf8.begin(), shownUtf8.end(), std::back_inserter(hits),
               [](const FindHit& a, const FindHit& b) { return a.row < b.row; });
    return hits;
}

ShownSpan TypedHitSelection(const host::CodeEncoding& encoding, std::string_view code, const QString& typed) {
    // Case is ignored here even after an exact search, so the selection can land on an earlier
    // occurrence in other letter case.
    const std::string compared = ComparedWith(encoding, code, typed, false);
    const std::size_t found = FirstOccurrenceIgnoringCase(code, compared);
    if (found == std::string_view::npos) return {};
    return {ShownLength(encoding, code.substr(0, found)), ShownLength(encoding, code.substr(found, compared.size()))};
}

std::uint32_t FirstHitLine(const host::CodeEncoding& encoding, std::string_view code, const QString& typed, bool exact) {
    const std::vector<std::size_t> found = EveryOccurrence(code, ComparedWith(encoding, code, typed, exact), exact);
    if (found.empty()) return 0;
    return static_cast<std::uint32_t>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(found.front()), '\n'));
}

std::vector<ShownSpan> TypedOccurrences(const host::CodeEncoding& encoding, std::string_view code, const QString& typed,
                                        bool exact) {
    const std::string compared = ComparedWith(encoding, code, typed, exact);
    std::vector<ShownSpan> spans;
    std::size_t byteAt = 0;
    std::size_t shownAt = 0;
    // Each stretch between occurrences is measured once, so a long code text costs one pass.
    for (const std::size_t found : EveryOccurrence(code, compared, exact)) {
        // For "foo" in "a", CR LF, "foo", CR LF, "foo", the hits at bytes 3 and 8 become spans at
        // 2 and 6: the first ends at shown character 5, and the line end between them adds one.
        shownAt += ShownLength(encoding, code.substr(byteAt, found - byteAt));
        const std::size_t length = ShownLength(encoding, code.substr(found, compared.size()));
        spans.push_back({shownAt, length});
        shownAt += length;
        byteAt = found + compared.size();
    }
    return spans;
}

}  // namespace quillbox::find
