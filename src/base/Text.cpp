/*
 * Folds, compares, searches and slices text held in string views. Equality and search rest on the
 * upper-case fold, ordering on the lower-case one; both work byte by byte and keep no state. The
 * prefix test and the search both settle a match through EqualsIgnoringCase, and containment only
 * asks whether the search found a place. Slices are views into the caller's text, so that text
 * must outlive them.
 */
#include "base/Text.h"

#include <algorithm>
#include <cstring>

namespace quillbox::text {

namespace {
char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
}  // namespace

std::string_view TrimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    // Empty or all-blank text ends here, so the search from the back below is sure to find a
    // character. For "  ab " first is 2 and the last non-blank is 3, giving length 2.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), UpperChar);
    return out;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), LowerChar);
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first: std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperChar(x) == UpperChar(y); });
}

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoringCase(s.substr(0, prefix.size()), prefix);
}

// Only where the needle's first and last characters stand is the rest compared. Those
// places are marked a block at a time, in a loop without exits that the compiler turns
// into vector instructions.
std::size_t FindIgnoringCase(std::string_view haystack, std::string_view needle) {
    if (needle.empty()) return 0;
    // Without this check the unsigned subtraction for places would wrap round to a huge count.
    if (needle.size() > haystack.size()) return std::string_view::npos;
    const char first = UpperChar(needle.front()), last = UpperChar(needle.back());
    // With 10 characters and a needle of 3 there are 8 places; the last, 7, reads its far end at 7
    // + 2 = 9, still inside the haystack.
    const std::size_t places = haystack.size() - needle.size() + 1, lastOffset = needle.size() - 1;
    constexpr std::size_t kBlock = 64;
    unsigned char marked[kBlock];
    for (std::size_t block = 0; block < places; block += kBlock) {
        const std::size_t count = std::min(kBlock, places - block);
        const char* const at = haystack.data() + block;
        for (std::size_t k = 0; k < count; ++k)
            marked[k] = static_cast<unsigned char>(int{UpperChar(at[k]) == first} & int{UpperChar(at[k + lastOffset]) == last});
        const unsigned char* const end = marked + count;
        // Marks are visited in ascending order, so the first full match is the earliest one. After
        // a mark in the last slot the remaining length is 0 and memchr returns null.
        for (const auto* mark = marked; (mark = static_cast<const unsigned char*>(std::memchr(mark, 1, end - mark)));
             ++mark) {
            const std::size_t place = block + static_cast<std::size_t>(mark - marked);
            if (EqualsIgnoringCase(haystack.substr(place, needle.size()), needle)) return place;
        }
    }
    return std::string_view::npos;
}

bool BeforeIgnoringCase(std::string_view a, std::string_view b) {
    // Unsigned, so bytes from 0x80 up sort after ASCII. Folding down puts '_' (95) before the
    // letters (97 on); folding up would put it after them.
    const auto lower = [](char c) { return static_cast<unsigned char>(LowerChar(c)); };
    const auto [inA, inB] =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
    if (inA != a.end() && inB != b.end()) return lower(*inA) < lower(*inB);
    // Here one text is a prefix of the other but for case, and the shorter goes first.
    if (a.size() != b.size()) return a.size() < b.size();
    // Only case can differ now: "Ab" precedes "ab", and identical texts give false, as a sort's
    // ordering requires.
    return a < b;
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
    return FindIgnoringCase(haystack, needle) != std::string_view::npos;
}

std::string_view LastChars(std::string_view s, std::size_t n) {
    return s.size() <= n ? s : s.substr(s.size() - n);
}

std::string_view DropEnds(std::string_view s, std::size_t first, std::size_t last) {
    // Checked before the subtraction below, which would otherwise wrap.
    if (s.size() < first + last) return {};
    return s.substr(first, s.size() - first - last);
}

std::string_view After(std::string_view s, std::size_t i) {
    return i + 1 >= s.size() ? std::string_view{} : s.substr(i + 1);
}

// The result views either s or storage, so both must outlive it. s must not point into storage,
// whose buffer reserve may move.
std::string_view EndingWithCrLf(std::string_view s, std::string& storage) {
    if (s.ends_with(kCrLf)) return s;
    storage.reserve(s.size() + kCrLf.size());
    storage.assign(s);
    storage += kCrLf;
    return storage;
}

}  // namespace quillbox::text
