/*
 * Checks NameMatcher, which looks for many names in many texts at once, against simpler searches.
 * A matcher is built from the names, and find returns Findings that give, by name index, the
 * number of hits and the ascending indices of the texts holding the name. One test compares small
 * random inputs with std::string::find; the other compares one large scan with the sum of small
 * ones. Fixed seeds make a failure repeatable.
 */
#include "base/NameMatcher.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using quillbox::base::NameMatcher;

// Both bounds are inclusive, so empty texts and empty names do occur.
std::string RandomText(std::mt19937& random, std::string_view alphabet, std::size_t maxLength) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
    for (char& c : text) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return text;
}

// Copies the span into a vector, since std::span has no comparison operator for ASSERT_EQ to use.
std::vector<std::uint32_t> HoldersOf(const NameMatcher::Findings& found, std::size_t name) {
    const std::span<const std::uint32_t> holders = found.holders(name);
    return {holders.begin(), holders.end()};
}

// Only ASCII letters change. The bytes \xe9 and \xc9, a case pair in Latin-1, must stay different:
// the names hold just the first and the texts hold both, so folding them would show up as extra
// hits.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string Folded(std::string s, NameMatcher::LetterCase letterCase) {
    if (letterCase == NameMatcher::LetterCase::IgnoreAscii)
        for (char& c : s) c = Upper(c);
    return s;
}

// Small alphabets make names overlap, nest and repeat; a dense budget of one row
// sends every step below the root through the trie.
TEST(NameMatcher, AgreesWithSearchingEveryNameInEveryText) {
    std::mt19937 random(7);
    for (const auto letterCase : {NameMatcher::LetterCase::Sensitive, NameMatcher::LetterCase::IgnoreAscii}) {
        for (const std::size_t denseCells : {std::size_t{1}, std::size_t{64}, NameMatcher::kDenseCells}) {
            for (int round = 0; round < 40; ++round) {
                std::vector<std::string> names;
                for (int n = 0; n < 25; ++n) names.push_back(RandomText(random, "aAb \xe9", 4));
                std::vector<std::string> texts;
                for (int t = 0; t < 12; ++t) texts.push_back(RandomText(random, "aAbc \xe9\xc9", 40));
                // The matcher and the vector of views are temporaries that end with this
                // statement, so Findings has to stay valid without them.
                const NameMatcher::Findings found =
                    NameMatcher(names, letterCase, denseCells).find(std::vector<std::string_view>(texts.begin(), texts.end()));
                for (std::size_t n = 0; n < names.size(); ++n) {
                    const std::string name = Folded(names[n], letterCase);
                    std::int64_t hits = 0;
                    std::vector<std::uint32_t> holders;
                    // An empty name is expected to have no hits and no holders, whereas
                    // std::string::find would match it at each position.
                    for (std::size_t t = 0; t < texts.size() && !name.empty(); ++t) {
                        const std::string text = Folded(texts[t], letterCase);
                        std::int64_t before = hits;
                        // Going on from at + 1 rather than past the hit counts overlapping hits:
                        // "aa" stands twice in "aaa".
                        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
                            ++hits;
                        if (hits > before) holders.push_back(static_cast<std::uint32_t>(t));
                    }
                    ASSERT_EQ(found.hits(n), hits) << "'" << names[n] << "'";
                    ASSERT_EQ(HoldersOf(found, n), holders) << "'" << names[n] << "'";
                }
            }
        }
    }
}

// Texts of many megabytes are scanned in rounds on every processor: the same answers,
// and afterEachText still once per text in text order.
TEST(NameMatcher, ManyMegabytesOnEveryProcessorGiveTheSameAnswers) {
    std::mt19937 random(11);
    std::vector<std::string> names;
    for (int n = 0; n < 40; ++n) names.push_back(RandomText(random, "abc", 5));
    std::vector<std::string> texts;
    for (std::size_t bytes = 0; bytes < (std::size_t{9} << 20);) {
        texts.push_back(RandomText(random, "abcd ", 3000));
        bytes += texts.back().size();
    }
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const NameMatcher matcher(names, NameMatcher::LetterCase::Sensitive);
    // A plain counter, so the callback must not run on two threads at once.
    std::size_t called = 0;
    const NameMatcher::Findings found = matcher.find(views, [&] { ++called; });
    EXPECT_EQ(called, texts.size());
    // Each part alone is under a megabyte: scanned on one thread, it is the reference.
    std::vector<std::int64_t> hits(names.size(), 0);
    std::vector<std::vector<std::uint32_t>> holders(names.size());
    // 200 texts of at most 3000 bytes make 600,000 bytes at most, which keeps each part below the
    // megabyte.
    for (std::size_t from = 0; from < texts.size(); from += 200) {
        const std::size_t to = std::min(texts.size(), from + 200);
        const NameMatcher::Findings part = matcher.find({views.begin() + from, views.begin() + to});
        for (std::size_t n = 0; n < names.size(); ++n) {
            hits[n] += part.hits(n);
            // Holders are numbered within the part, so from is added: holder 5 of the part
            // starting at 400 is text 405. Parts run in ascending order, which keeps the joined
            // list sorted.
            for (const std::uint32_t holder : part.holders(n)) holders[n].push_back(static_cast<std::uint32_t>(from + holder));
        }
    }
    for (std::size_t n = 0; n < names.size(); ++n) {
        ASSERT_EQ(found.hits(n), hits[n]) << names[n];
        ASSERT_EQ(HoldersOf(found, n), holders[n]) << names[n];
    }
    // HoldersOnly finds the same texts but leaves the hit count at 0, so callers must not read
    // hits from it.
    const NameMatcher::Findings holdersOnly = matcher.find(views, {}, NameMatcher::Counting::HoldersOnly);
    EXPECT_EQ(HoldersOf(holdersOnly, 3), HoldersOf(found, 3));
    EXPECT_EQ(holdersOnly.hits(3), 0);
}

}  // namespace
