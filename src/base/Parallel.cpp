#include "base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace quillbox {

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                   const std::function<void(std::size_t)>& then) {
    std::atomic<std::size_t> next{0};
    const auto done = std::make_unique<std::atomic<bool>[]>(count);
    // Runs the next piece of work not yet taken; false when there is none.
    const auto takeOne = [&] {
        const std::size_t i = next.fetch_add(1);
        if (i >= count) return false;
        work(i);
        done[i].store(true, std::memory_order_release);
        done[i].notify_one();
        return true;
    };
    // Starting a thread costs about as much as a small piece of work: a few pieces each.
    constexpr std::size_t kPiecesPerThread = 4;
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < std::min(processors, count / kPiecesPerThread); ++t)
        helpers.emplace_back([&] {
            while (takeOne()) {
            }
        });
    for (std::size_t i = 0; i < count; ++i) {
        // Helps with the work while the next result in order is not ready.
        while (!done[i].load(std::memory_order_acquire))
            if (!takeOne()) done[i].wait(false, std::memory_order_acquire);
        if (then) then(i);
    }
}

}  // namespace quillbox
