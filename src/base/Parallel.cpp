#include "base/Parallel.h"

#include <sched.h>

#include <atomic>
#include <thread>

namespace quillbox {

namespace {

// Below this many items a range is not worth a thread of its own.
constexpr std::size_t kItemsPerRange = 256;
// Starting a thread costs about as much as a small piece of work: a few pieces each.
constexpr std::size_t kPiecesPerThread = 4;
constexpr std::size_t kItemsPerSortRun = 4096;

}  // namespace

// Fewer than the machine's under taskset or a container's CPU set; asked once.
std::size_t ProcessorsToUse() {
    static const std::size_t processors = [] {
        cpu_set_t allowed;
        const int count = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                              ? CPU_COUNT(&allowed)
                              : static_cast<int>(std::thread::hardware_concurrency());
        return static_cast<std::size_t>(std::max(1, count));
    }();
    return processors;
}

void RunOnThreads(std::size_t threads, const std::function<void(std::size_t)>& work) {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work, t);
    if (threads > 0) work(0);
}

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
    };
    const std::size_t processors = ProcessorsToUse();
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < std::min(processors, count / kPiecesPerThread); ++t) helpers.emplace_back(drain);
    drain();
}

std::vector<std::pair<std::size_t, std::size_t>> RangesOf(std::size_t count) {
    const std::size_t ranges = std::clamp<std::size_t>(count / kItemsPerRange, 1, ProcessorsToUse() * kPiecesPerThread);
    std::vector<std::pair<std::size_t, std::size_t>> cut;
    for (std::size_t k = 0; k < ranges; ++k) cut.emplace_back(count * k / ranges, count * (k + 1) / ranges);
    return cut;
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::vector<std::pair<std::size_t, std::size_t>> ranges = RangesOf(count);
    RunInParallel(ranges.size(), [&](std::size_t k) {
        for (std::size_t i = ranges[k].first; i < ranges[k].second; ++i) work(i);
    });
}

std::size_t SortRunsFor(std::size_t count) {
    std::size_t runs = 1;
    while (runs * 2 <= ProcessorsToUse() && count / (runs * 2) >= kItemsPerSortRun) runs *= 2;
    return runs;
}

}  // namespace quillbox
