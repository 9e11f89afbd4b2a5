/*
 * Compares the parallel helpers with plain loops and std::sort, from empty input up to sizes worth
 * dividing among threads.
 */
#include "base/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <vector>

// One piece at a time, and consecutive indices together.
TEST(RunInParallel, RunsEachPieceOnce) {
    for (const auto run : {quillbox::RunInParallel, quillbox::ForEachInParallel}) {
        for (const std::size_t count : {0, 1, 7, 255, 2000, 100000}) {
            // The counters are atomic so that an index wrongly run by two threads still shows as 2
            // instead of being a data race.
            const auto runs = std::make_unique<std::atomic<int>[]>(count);
            run(count, [&](std::size_t i) { ++runs[i]; });
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << i;
        }
    }
}

TEST(JoinedInOrder, JoinsWhatEachIndexAddsInIndexOrder) {
    for (const std::size_t count : {0, 1, 300, 100000}) {
        // Index i adds i % 3 copies of itself: 0 adds nothing, 1 gives 1, 2 gives 2 2, and 3
        // nothing again. Uneven and empty contributions would expose a join that relies on equal
        // shares.
        const std::vector<std::size_t> joined = quillbox::JoinedInOrder<std::size_t>(
            count, [](std::size_t i, std::vector<std::size_t>& out) { out.insert(out.end(), i % 3, i); });
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < count; ++i) expected.insert(expected.end(), i % 3, i);
        EXPECT_EQ(joined, expected) << count;
    }
}

// Runs of every length a merge round meets: the count need not divide into them evenly.
TEST(SortInParallel, SortsAsTheStandardSort) {
    std::mt19937 random(5);
    for (const std::size_t count : {0, 1, 4095, 70001, 200000}) {
        std::vector<std::uint32_t> items(count);
        // Values below 1000 make equal items frequent in the larger inputs.
        for (std::uint32_t& item : items) item = random() % 1000;
        std::vector<std::uint32_t> expected = items;
        std::sort(expected.begin(), expected.end());
        quillbox::SortInParallel(items, std::less<>());
        EXPECT_EQ(items, expected) << count;
    }
}
