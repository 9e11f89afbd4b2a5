#include "base/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace quillbox {

// Fewer than the machine's under taskset or a container's CPU set.
std::size_t ProcessorsToUse() {
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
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
    // Starting a thread costs about as much as a small piece of work: a few pieces each.
    constexpr std::size_t kPiecesPerThread = 4;
    const std::size_t processors = ProcessorsToUse();
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < std::min(processors, count / kPiecesPerThread); ++t) helpers.emplace_back(drain);
    drain();
}

}  // namespace quillbox
