#include "base/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

TEST(RunInParallel, RunsEachPieceOnceAndGathersThemInOrderOnTheCallingThread) {
    for (const std::size_t count : {0, 1, 7, 2000}) {
        const auto runs = std::make_unique<std::atomic<int>[]>(count);
        std::vector<std::size_t> made(count), gathered;
        const std::thread::id caller = std::this_thread::get_id();
        bool allOnCaller = true;
        quillbox::RunInParallel(
            count,
            [&](std::size_t i) {
                ++runs[i];
                made[i] = i * i;
            },
            [&](std::size_t i) {
                allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
                gathered.push_back(made[i]);  // work(i) is finished and visible here
            });
        std::vector<std::size_t> expected(count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(runs[i], 1) << i;
            expected[i] = i * i;
        }
        EXPECT_EQ(gathered, expected);
        EXPECT_TRUE(allOnCaller);
    }
}
