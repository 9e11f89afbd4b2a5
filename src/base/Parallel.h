#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace quillbox {

// Runs work(0) ... work(count - 1), each once, on up to one thread per processor and
// per few pieces (the caller's among them), and returns when all are done. work must be
// safe to run on several threads at once; the order of the calls is unspecified.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// The processors this process may run on, as they were at the first call.
std::size_t ProcessorsToUse();

// Runs work(0) ... work(threads - 1) at once, each on a thread of its own (work(0) on the
// caller's), and returns when all are done.
void RunOnThreads(std::size_t threads, const std::function<void(std::size_t)>& work);

// [0, count) cut into consecutive ranges [first, second): one when count is small, else
// a few per processor.
std::vector<std::pair<std::size_t, std::size_t>> RangesOf(std::size_t count);

// Runs work(i) once for each i in [0, count), consecutive indices together, on every
// processor when there are many; as RunInParallel, in no fixed order.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// One Piece per range of RangesOf(count), each holding what work(i, piece) appended for
// the range's indices in order, made on every processor when there are many.
template <typename Piece, typename Work>
std::vector<Piece> PiecesInOrder(std::size_t count, const Work& work) {
    const std::vector<std::pair<std::size_t, std::size_t>> ranges = RangesOf(count);
    std::vector<Piece> pieces(ranges.size());
    RunInParallel(ranges.size(), [&](std::size_t k) {
        for (std::size_t i = ranges[k].first; i < ranges[k].second; ++i) work(i, pieces[k]);
    });
    return pieces;
}

// What work(i, out) appends to the vector out for each i in [0, count), made on every
// processor when there are many, joined in index order.
template <typename T, typename Work>
std::vector<T> JoinedInOrder(std::size_t count, const Work& work) {
    std::vector<std::vector<T>> pieces = PiecesInOrder<std::vector<T>>(count, work);
    if (pieces.size() == 1) return std::move(pieces.front());
    std::size_t total = 0;
    for (const std::vector<T>& piece : pieces) total += piece.size();
    std::vector<T> joined;
    joined.reserve(total);
    for (std::vector<T>& piece : pieces)
        joined.insert(joined.end(), std::make_move_iterator(piece.begin()), std::make_move_iterator(piece.end()));
    return joined;
}

// The number of runs a sort of count items is cut into: a power of two, one per
// processor at most, none shorter than a few thousand items.
std::size_t SortRunsFor(std::size_t count);

// Sorts items by less as std::sort would (equal items in any order): runs sorted on
// threads of their own, then merged pairwise, the pairs of a round at once.
template <typename T, typename Less>
void SortInParallel(std::vector<T>& items, const Less& less) {
    const std::size_t runs = SortRunsFor(items.size());
    const auto cut = [&](std::size_t k) { return items.begin() + static_cast<std::ptrdiff_t>(items.size() * k / runs); };
    RunOnThreads(runs, [&](std::size_t k) { std::sort(cut(k), cut(k + 1), less); });
    for (std::size_t width = 1; width < runs; width *= 2)
        RunOnThreads(runs / (2 * width), [&](std::size_t m) {
            std::inplace_merge(cut(2 * m * width), cut((2 * m + 1) * width), cut((2 * m + 2) * width), less);
        });
}

}  // namespace quillbox
