#include "base/NameMatcher.h"

#include "base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace quillbox::base {

namespace {

// Below this many bytes in all the texts are scanned on one thread; above it, in pieces
// of about kPieceBytes taken in turn by a thread on every processor.
constexpr std::size_t kParallelBytes = std::size_t{1} << 20;
constexpr std::size_t kPieceBytes = std::size_t{256} << 10;

unsigned char Fold(unsigned char c, NameMatcher::LetterCase letterCase) {
    const bool lower = c >= 'a' && c <= 'z';
    return letterCase == NameMatcher::LetterCase::IgnoreAscii && lower ? static_cast<unsigned char>(c - 32) : c;
}

// The trie of the names, built from them in sorted order: a name shares the states of its
// common start with the name before it and adds the rest, so no lookup is needed, and each
// state's children come in the order of their symbols. The names are given as folded
// bytes, whose order is the order of their symbols.
struct SortedTrie {
    std::vector<std::int32_t> terminal{-1};                               // per state, in order of making
    std::vector<std::tuple<std::int32_t, std::uint16_t, std::int32_t>> edges;  // parent, symbol, child
    std::vector<std::int32_t> terminalOfName;
    std::int32_t terminals = 0;

    SortedTrie(const std::vector<std::string_view>& names, const std::uint16_t (&symbolOfFolded)[256])
        : terminalOfName(names.size(), -1) {
        std::vector<std::uint32_t> order;
        std::size_t symbols = 0;  // at most one state each
        for (std::uint32_t n = 0; n < names.size(); ++n) {
            if (!names[n].empty()) order.push_back(n);
            symbols += names[n].size();
        }
        terminal.reserve(symbols + 1);
        edges.reserve(symbols);
        SortInParallel(order, [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
        std::vector<std::int32_t> path{0};  // the states of the previous name's symbols
        std::string_view previous;
        for (const std::uint32_t n : order) {
            const std::string_view name = names[n];
            const auto shared = static_cast<std::size_t>(
                std::mismatch(name.begin(), name.end(), previous.begin(), previous.end()).first - name.begin());
            path.resize(shared + 1);
            for (std::size_t k = shared; k < name.size(); ++k) {
                const auto child = static_cast<std::int32_t>(terminal.size());
                terminal.push_back(-1);
                edges.emplace_back(path.back(), symbolOfFolded[static_cast<unsigned char>(name[k])], child);
                path.push_back(child);
            }
            std::int32_t& ends = terminal[path.back()];
            if (ends < 0) ends = terminals++;
            terminalOfName[n] = ends;
            previous = name;
        }
    }
};

// The names with their letters folded as the matcher compares them: views of the names
// themselves when the case counts, else of upper-cased copies kept in storage.
std::vector<std::string_view> FoldedNames(const std::vector<std::string>& names, NameMatcher::LetterCase letterCase,
                                          std::vector<std::string>& storage) {
    if (letterCase == NameMatcher::LetterCase::IgnoreAscii) {
        storage = names;
        for (std::string& name : storage)
            for (char& c : name) c = static_cast<char>(Fold(static_cast<unsigned char>(c), letterCase));
    }
    const std::vector<std::string>& folded = letterCase == NameMatcher::LetterCase::IgnoreAscii ? storage : names;
    return {folded.begin(), folded.end()};
}

}  // namespace

NameMatcher::NameMatcher(const std::vector<std::string>& names, LetterCase letterCase, std::size_t denseCells) {
    bool used[256] = {};
    for (const std::string& name : names)
        for (char c : name) used[Fold(static_cast<unsigned char>(c), letterCase)] = true;
    std::uint16_t symbolOfFolded[256] = {};
    for (int c = 0; c < 256; ++c)
        if (used[c]) symbolOfFolded[c] = static_cast<std::uint16_t>(symbols_++);
    for (int c = 0; c < 256; ++c) symbolOf_[c] = symbolOfFolded[Fold(static_cast<unsigned char>(c), letterCase)];

    std::vector<std::string> foldedStorage;
    SortedTrie trie(FoldedNames(names, letterCase, foldedStorage), symbolOfFolded);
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
                       Found& found, const std::function<void()>& afterEachText) const {
    const bool countHits = !into.hits.empty();
    for (std::size_t index = begin; index < end; ++index) {
        const auto textIndex = static_cast<std::uint32_t>(index);
        std::int32_t state = 0;
        for (char c : texts[index]) {
            state = step(state, symbolOf_[static_cast<unsigned char>(c)]);
            const std::int32_t first = output_[state];
            if (first < 0) continue;
            // An occurrence of the chain's first name; the rest are added along the chain at the end.
            if (countHits) ++into.hits[terminal_[first]];
            // Each state on a chain was marked with all those after it, so the walk
            // stops at the first one already marked for this text.
            for (std::int32_t at = first; at >= 0; at = nextOutput_[at]) {
                const std::int32_t terminal = terminal_[at];
                if (into.lastText[terminal] == textIndex) break;
                into.lastText[terminal] = textIndex;
                found.emplace_back(terminal, textIndex);
            }
        }
        if (afterEachText) afterEachText();
    }
}

namespace {

// The texts cut into consecutive runs of about kPieceBytes each.
std::vector<std::pair<std::size_t, std::size_t>> PiecesOf(const std::vector<std::string_view>& texts) {
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t begin = 0; begin < texts.size();) {
        std::size_t end = begin, bytes = 0;
        while (end < texts.size() && (end == begin || bytes < kPieceBytes)) bytes += texts[end++].size();
        pieces.emplace_back(begin, end);
        begin = end;
    }
    return pieces;
}

}  // namespace

NameMatcher::Findings NameMatcher::find(const std::vector<std::string_view>& texts,
                                        const std::function<void()>& afterEachText, Counting counting) const {
    const std::size_t terminals = stateOfTerminal_.size();
    std::size_t bytes = 0;
    for (std::string_view text : texts) bytes += text.size();
    const std::vector<std::pair<std::size_t, std::size_t>> pieces =
        bytes < kParallelBytes ? std::vector<std::pair<std::size_t, std::size_t>>{{0, texts.size()}} : PiecesOf(texts);
    const std::size_t threads = std::min(pieces.size(), bytes < kParallelBytes ? 1 : ProcessorsToUse());
    // Each thread fills its own tables, so that they are made at once.
    std::vector<Scan> scans(threads);
    const auto prepare = [&](Scan& s) {
        s.hits.assign(counting == Counting::HitsAndHolders ? terminals : 0, 0);
        s.lastText.assign(terminals, std::numeric_limits<std::uint32_t>::max());
    };
    std::vector<Found> found(pieces.size());
    if (threads <= 1) {
        prepare(scans.front());
        for (std::size_t p = 0; p < pieces.size(); ++p)
            scan(texts, pieces[p].first, pieces[p].second, scans.front(), found[p], afterEachText);
    } else {
        scanOnThreads(texts, pieces, scans, found, prepare, afterEachText);
    }
    Findings findings;
    gatherHolders(found, findings);
    findings.hits_.assign(terminals, 0);
    findings.terminalOfName_ = terminalOfName_;
    if (counting == Counting::HitsAndHolders) addHits(scans, findings.hits_);
    return findings;
}

void NameMatcher::scanOnThreads(const std::vector<std::string_view>& texts,
                                const std::vector<std::pair<std::size_t, std::size_t>>& pieces,
                                std::vector<Scan>& scans, std::vector<Found>& found,
                                const std::function<void(Scan&)>& prepare,
                                const std::function<void()>& afterEachText) const {
    std::vector<std::atomic<bool>> scanned(pieces.size());
    std::atomic<std::size_t> next{0};
    std::size_t told = 0;  // the pieces whose texts afterEachText was called for
    const auto tell = [&] {
        for (; told < pieces.size() && scanned[told].load(std::memory_order_acquire); ++told)
            for (std::size_t i = pieces[told].first; afterEachText && i < pieces[told].second; ++i) afterEachText();
    };
    RunOnThreads(scans.size(), [&](std::size_t t) {
        prepare(scans[t]);
        for (std::size_t p; (p = next.fetch_add(1)) < pieces.size();) {
            scan(texts, pieces[p].first, pieces[p].second, scans[t], found[p], {});
            scanned[p].store(true, std::memory_order_release);
            if (t == 0) tell();
        }
    });
    tell();
}

void NameMatcher::gatherHolders(const std::vector<Found>& found, Findings& findings) const {
    const std::size_t terminals = stateOfTerminal_.size();
    const std::size_t groups = std::clamp<std::size_t>(ProcessorsToUse(), 1, std::max<std::size_t>(found.size(), 1));
    const auto eachPairOf = [&](std::size_t group, const auto& take) {
        for (std::size_t p = found.size() * group / groups; p < found.size() * (group + 1) / groups; ++p)
            for (const auto& [terminal, text] : found[p]) take(terminal, text);
    };
    // Each group's pairs of each terminal are counted, then given their place after those
    // of the groups before it.
    std::vector<std::vector<std::size_t>> place(groups);
    RunOnThreads(groups, [&](std::size_t g) {
        place[g].assign(terminals, 0);
        eachPairOf(g, [&](std::int32_t terminal, std::uint32_t) { ++place[g][terminal]; });
    });
    findings.holdersStart_.assign(terminals + 1, 0);
    std::size_t placed = 0;
    for (std::size_t t = 0; t < terminals; ++t) {
        findings.holdersStart_[t] = placed;
        for (std::vector<std::size_t>& counts : place) placed += std::exchange(counts[t], placed);
    }
    findings.holdersStart_[terminals] = placed;
    findings.holders_.resize(placed);
    RunOnThreads(groups, [&](std::size_t g) {
        eachPairOf(g, [&](std::int32_t terminal, std::uint32_t text) { findings.holders_[place[g][terminal]++] = text; });
    });
}

void NameMatcher::addHits(const std::vector<Scan>& scans, std::vector<std::int64_t>& hits) const {
    for (const Scan& s : scans)
        for (std::size_t t = 0; t < hits.size(); ++t) hits[t] += s.hits[t];
    // An occurrence of a name is one of every name after it on its chain; deeper states
    // come later, so each total is complete before it is passed on.
    for (std::size_t s = terminal_.size(); s-- > 1;)
        if (terminal_[s] >= 0 && nextOutput_[s] >= 0) hits[terminal_[nextOutput_[s]]] += hits[terminal_[s]];
}

std::int64_t NameMatcher::Findings::hits(std::size_t name) const {
    const std::int32_t terminal = terminalOfName_[name];
    return terminal < 0 ? 0 : hits_[terminal];
}

std::span<const std::uint32_t> NameMatcher::Findings::holders(std::size_t name) const {
    const std::int32_t terminal = terminalOfName_[name];
    if (terminal < 0) return {};
    const std::size_t start = holdersStart_[terminal];
    return {holders_.data() + start, holdersStart_[terminal + 1] - start};
}

}  // namespace quillbox::base
