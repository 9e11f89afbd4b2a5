#include "base/NameMatcher.h"

#include "base/Parallel.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

namespace quillbox::base {

namespace {

// Below this many bytes in all the texts are scanned on one thread; above it, in rounds
// of about kRoundBytes on every processor.
constexpr std::size_t kParallelBytes = std::size_t{1} << 20;
constexpr std::size_t kRoundBytes = std::size_t{4} << 20;

unsigned char Fold(unsigned char c, NameMatcher::LetterCase letterCase) {
    const bool lower = c >= 'a' && c <= 'z';
    return letterCase == NameMatcher::LetterCase::IgnoreAscii && lower ? static_cast<unsigned char>(c - 32) : c;
}

// The trie of the names, built from them in sorted order: a name shares the states of its
// common start with the name before it and adds the rest, so no lookup is needed, and each
// state's children come in the order of their symbols.
struct SortedTrie {
    std::vector<std::int32_t> terminal{-1};                               // per state, in order of making
    std::vector<std::tuple<std::int32_t, std::uint16_t, std::int32_t>> edges;  // parent, symbol, child
    std::vector<std::int32_t> terminalOfName;
    std::int32_t terminals = 0;

    explicit SortedTrie(const std::vector<std::u16string>& names) : terminalOfName(names.size(), -1) {
        std::vector<std::uint32_t> order;
        for (std::uint32_t n = 0; n < names.size(); ++n)
            if (!names[n].empty()) order.push_back(n);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
        std::vector<std::int32_t> path{0};  // the states of the previous name's symbols
        std::u16string_view previous;
        for (const std::uint32_t n : order) {
            const std::u16string_view name = names[n];
            const auto shared = static_cast<std::size_t>(
                std::mismatch(name.begin(), name.end(), previous.begin(), previous.end()).first - name.begin());
            path.resize(shared + 1);
            for (std::size_t k = shared; k < name.size(); ++k) {
                const auto child = static_cast<std::int32_t>(terminal.size());
                terminal.push_back(-1);
                edges.emplace_back(path.back(), name[k], child);
                path.push_back(child);
            }
            std::int32_t& ends = terminal[path.back()];
            if (ends < 0) ends = terminals++;
            terminalOfName[n] = ends;
            previous = name;
        }
    }
};

}  // namespace

NameMatcher::NameMatcher(const std::vector<std::string>& names, LetterCase letterCase, std::size_t denseCells) {
    bool used[256] = {};
    for (const std::string& name : names)
        for (char c : name) used[Fold(static_cast<unsigned char>(c), letterCase)] = true;
    std::uint16_t symbolOfFolded[256] = {};
    for (int c = 0; c < 256; ++c)
        if (used[c]) symbolOfFolded[c] = static_cast<std::uint16_t>(symbols_++);
    for (int c = 0; c < 256; ++c) symbolOf_[c] = symbolOfFolded[Fold(static_cast<unsigned char>(c), letterCase)];

    std::vector<std::u16string> symbolNames;
    symbolNames.reserve(names.size());
    for (const std::string& name : names) {
        std::u16string symbols(name.size(), u'\0');
        for (std::size_t k = 0; k < name.size(); ++k) symbols[k] = symbolOf_[static_cast<unsigned char>(name[k])];
        symbolNames.push_back(std::move(symbols));
    }
    SortedTrie trie(symbolNames);
    terminalOfName_ = std::move(trie.terminalOfName);
    const std::int32_t terminals = trie.terminals;

    // Renumber the states breadth first, so that a state's fail target comes before it.
    // The edges are grouped by parent, keeping their order within it (by symbol).
    const auto stateCount = static_cast<std::int32_t>(trie.terminal.size());
    std::vector<std::int32_t> firstEdge(stateCount + 1, 0);
    for (const auto& edge : trie.edges) ++firstEdge[std::get<0>(edge) + 1];
    for (std::int32_t s = 0; s < stateCount; ++s) firstEdge[s + 1] += firstEdge[s];
    std::vector<std::tuple<std::int32_t, std::uint16_t, std::int32_t>> edges(trie.edges.size());
    {
        std::vector<std::int32_t> placed(firstEdge.begin(), firstEdge.end() - 1);
        for (const auto& edge : trie.edges) edges[placed[std::get<0>(edge)]++] = edge;
    }

    std::vector<std::int32_t> oldOfNew{0};
    std::vector<std::int32_t> newOfOld(stateCount, 0);
    oldOfNew.reserve(stateCount);
    edgeBegin_.assign(stateCount + 1, 0);
    edgeSymbol_.reserve(edges.size());
    edgeTarget_.reserve(edges.size());
    for (std::size_t next = 0; next < oldOfNew.size(); ++next) {
        const std::int32_t old = oldOfNew[next];
        for (std::int32_t e = firstEdge[old]; e < firstEdge[old + 1]; ++e) {
            const std::int32_t child = std::get<2>(edges[e]);
            newOfOld[child] = static_cast<std::int32_t>(oldOfNew.size());
            oldOfNew.push_back(child);
            edgeSymbol_.push_back(std::get<1>(edges[e]));
            edgeTarget_.push_back(newOfOld[child]);
        }
        edgeBegin_[next + 1] = static_cast<std::int32_t>(edgeTarget_.size());
    }
    terminal_.resize(stateCount);
    stateOfTerminal_.resize(terminals);
    for (std::int32_t s = 0; s < stateCount; ++s) {
        terminal_[s] = trie.terminal[oldOfNew[s]];
        if (terminal_[s] >= 0) stateOfTerminal_[terminal_[s]] = s;
    }

    denseStates_ = static_cast<std::int32_t>(
        std::clamp<std::size_t>(denseCells / symbols_, 1, static_cast<std::size_t>(stateCount)));
    dense_.assign(static_cast<std::size_t>(denseStates_) * symbols_, 0);
    fail_.assign(stateCount, 0);
    output_.assign(stateCount, -1);
    for (std::int32_t s = 0; s < stateCount; ++s) {
        if (s < denseStates_) {
            std::int32_t* row = &dense_[static_cast<std::size_t>(s) * symbols_];
            if (s > 0) std::copy_n(&dense_[static_cast<std::size_t>(fail_[s]) * symbols_], symbols_, row);
            for (std::int32_t e = edgeBegin_[s]; e < edgeBegin_[s + 1]; ++e) row[edgeSymbol_[e]] = edgeTarget_[e];
        }
        for (std::int32_t e = edgeBegin_[s]; e < edgeBegin_[s + 1]; ++e) {
            const std::int32_t child = edgeTarget_[e];
            fail_[child] = s == 0 ? 0 : step(fail_[s], edgeSymbol_[e]);
            output_[child] = terminal_[child] >= 0 ? child : output_[fail_[child]];
        }
    }
    nextOutput_.assign(stateCount, -1);
    for (std::int32_t s = 1; s < stateCount; ++s) nextOutput_[s] = output_[fail_[s]];
}

std::int32_t NameMatcher::step(std::int32_t state, std::uint16_t symbol) const {
    if (symbol == 0) return 0;
    for (;;) {
        if (state < denseStates_) return dense_[static_cast<std::size_t>(state) * symbols_ + symbol];
        for (std::int32_t e = edgeBegin_[state]; e < edgeBegin_[state + 1]; ++e)
            if (edgeSymbol_[e] == symbol) return edgeTarget_[e];
        state = fail_[state];
    }
}

void NameMatcher::scan(const std::vector<std::string_view>& texts, std::size_t begin, std::size_t end, Scan& into,
                       const std::function<void()>& afterEachText) const {
    const bool countVisits = !into.visits.empty();
    for (std::size_t index = begin; index < end; ++index) {
        const auto textIndex = static_cast<std::uint32_t>(index);
        std::int32_t state = 0;
        for (char c : texts[index]) {
            state = step(state, symbolOf_[static_cast<unsigned char>(c)]);
            if (countVisits) ++into.visits[state];
            // Each state on a chain was marked with all those after it, so the walk
            // stops at the first one already marked for this text.
            for (std::int32_t found = output_[state]; found >= 0; found = nextOutput_[found]) {
                const std::int32_t terminal = terminal_[found];
                if (into.lastText[terminal] == textIndex) break;
                into.lastText[terminal] = textIndex;
                into.found.emplace_back(terminal, textIndex);
            }
        }
        if (afterEachText) afterEachText();
    }
}

NameMatcher::Findings NameMatcher::find(const std::vector<std::string_view>& texts,
                                        const std::function<void()>& afterEachText, Counting counting) const {
    const std::size_t terminals = stateOfTerminal_.size();
    std::size_t bytes = 0;
    for (std::string_view text : texts) bytes += text.size();
    const std::size_t threads = bytes < kParallelBytes ? 1 : ProcessorsToUse();
    const bool countHits = counting == Counting::HitsAndHolders;
    std::vector<Scan> scans(threads);
    for (Scan& s : scans) {
        s.visits.assign(countHits ? fail_.size() : 0, 0);
        s.lastText.assign(terminals, std::numeric_limits<std::uint32_t>::max());
    }
    Findings findings;
    findings.holders_.resize(terminals);
    // Rounds of texts, each cut into one contiguous run per thread of about equal size;
    // the runs' finds are merged in text order after every round.
    std::vector<std::size_t> cuts(threads + 1);
    for (std::size_t begin = 0; begin < texts.size();) {
        std::size_t end = begin, roundBytes = 0;
        while (end < texts.size() && (end == begin || roundBytes < kRoundBytes)) roundBytes += texts[end++].size();
        cuts.front() = begin;
        std::size_t cut = 1, passed = 0;
        for (std::size_t i = begin; i < end && cut < threads; ++i) {
            passed += texts[i].size();
            while (cut < threads && passed * threads >= roundBytes * cut) cuts[cut++] = i + 1;
        }
        while (cut <= threads) cuts[cut++] = end;
        if (threads == 1) {
            scan(texts, begin, end, scans.front(), afterEachText);
        } else {
            RunOnThreads(threads, [&](std::size_t t) { scan(texts, cuts[t], cuts[t + 1], scans[t], {}); });
            for (std::size_t i = begin; afterEachText && i < end; ++i) afterEachText();
        }
        for (Scan& s : scans) {
            for (const auto& [terminal, text] : s.found) findings.holders_[terminal].push_back(text);
            s.found.clear();
        }
        begin = end;
    }
    findings.hits_.assign(terminals, 0);
    findings.terminalOfName_ = terminalOfName_;
    if (!countHits) return findings;
    std::vector<std::int64_t> visits(fail_.size(), 0);
    for (const Scan& s : scans)
        for (std::size_t state = 0; state < visits.size(); ++state) visits[state] += s.visits[state];
    // A visit to a state is an occurrence of every name on its fail chain.
    for (std::size_t s = fail_.size(); s-- > 1;) visits[fail_[s]] += visits[s];
    for (std::size_t t = 0; t < terminals; ++t) findings.hits_[t] = visits[stateOfTerminal_[t]];
    return findings;
}

std::int64_t NameMatcher::Findings::hits(std::size_t name) const {
    const std::int32_t terminal = terminalOfName_[name];
    return terminal < 0 ? 0 : hits_[terminal];
}

const std::vector<std::uint32_t>& NameMatcher::Findings::holders(std::size_t name) const {
    static const std::vector<std::uint32_t> kNone;
    const std::int32_t terminal = terminalOfName_[name];
    return terminal < 0 ? kNone : holders_[terminal];
}

}  // namespace quillbox::base
