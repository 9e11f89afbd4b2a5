#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillbox::base {

// Finds many names in many texts in one pass over the texts (an Aho-Corasick
// automaton), with the answers of searching every name in every text one by one:
// every occurrence counts, overlapping ones included ("AA" twice in "AAA"), and a
// name inside a longer word is found. Time is linear in the texts and the answers.
class NameMatcher {
public:
    enum class LetterCase { Sensitive, IgnoreAscii };

    // Cells of the transition rows kept as full tables (states near the root, where a
    // scan spends its time); deeper states are looked up in the trie. Bounds the memory.
    static constexpr std::size_t kDenseCells = std::size_t{1} << 22;

    // An empty name is found nowhere.
    NameMatcher(const std::vector<std::string>& names, LetterCase letterCase,
                std::size_t denseCells = kDenseCells);

    class Findings {
    public:
        // Occurrences of names[i] in all texts together.
        std::int64_t hits(std::size_t name) const;
        // The indices of the texts that contain names[i], ascending.
        std::span<const std::uint32_t> holders(std::size_t name) const;

    private:
        friend class NameMatcher;
        std::vector<std::int32_t> terminalOfName_;
        std::vector<std::int64_t> hits_;            // per terminal
        std::vector<std::size_t> holdersStart_;     // terminal t's holders: [start[t], start[t + 1])
        std::vector<std::uint32_t> holders_;        // of every terminal, one after another
    };

    // What find counts: HoldersOnly leaves every hits() 0.
    enum class Counting { HitsAndHolders, HoldersOnly };

    // afterEachText, when given, is called once per text, in text order, on the caller's
    // thread: right after the text is scanned, or, when many texts are scanned on every
    // processor at once, once every text up to it has been.
    Findings find(const std::vector<std::string_view>& texts, const std::function<void()>& afterEachText = {},
                  Counting counting = Counting::HitsAndHolders) const;

private:
    // One thread's part of a find: the occurrences of each terminal as the first of its
    // chain, and the last text each terminal was found in.
    struct Scan {
        std::vector<std::int64_t> hits;
        std::vector<std::uint32_t> lastText;
    };
    // The (terminal, text) pairs of a run of texts, in text order.
    using Found = std::vector<std::pair<std::int32_t, std::uint32_t>>;
    void scan(const std::vector<std::string_view>& texts, std::size_t begin, std::size_t end, Scan& into,
              Found& found, const std::function<void()>& afterEachText) const;
    // The pieces scanned by a thread per Scan, which prepares it first and then takes the
    // next piece in turn.
    void scanOnThreads(const std::vector<std::string_view>& texts,
                       const std::vector<std::pair<std::size_t, std::size_t>>& pieces, std::vector<Scan>& scans,
                       std::vector<Found>& found, const std::function<void(Scan&)>& prepare,
                       const std::function<void()>& afterEachText) const;
    // The pieces' pairs as each terminal's texts, in piece order, on several threads.
    void gatherHolders(const std::vector<Found>& found, Findings& findings) const;
    // The scans' counts summed, and passed on along each chain.
    void addHits(const std::vector<Scan>& scans, std::vector<std::int64_t>& hits) const;

    std::int32_t step(std::int32_t state, std::uint16_t symbol) const;

    std::uint16_t symbolOf_[256] = {};  // 0: a byte no name holds
    std::size_t symbols_ = 1;
    std::int32_t denseStates_ = 1;
    std::vector<std::int32_t> dense_;       // denseStates_ rows of symbols_ cells
    std::vector<std::int32_t> edgeBegin_;   // children of state s: [edgeBegin_[s], edgeBegin_[s + 1])
    std::vector<std::uint16_t> edgeSymbol_;
    std::vector<std::int32_t> edgeTarget_;
    std::vector<std::int32_t> fail_;
    std::vector<std::int32_t> output_;      // the nearest state on the fail chain that ends a name; -1 none
    std::vector<std::int32_t> nextOutput_;  // for a state that ends a name: the next such state on its chain
    std::vector<std::int32_t> terminal_;    // per state: the terminal it ends, or -1
    std::vector<std::int32_t> stateOfTerminal_;
    std::vector<std::int32_t> terminalOfName_;
};

}  // namespace quillbox::base
