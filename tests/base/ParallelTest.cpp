#include "base/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

TEST(RunInParallel, RunsEachPieceOnce) {
    for (const std::size_t count : {0, 1, 7, 2000}) {
        const auto runs = std::make_unique<std::atomic<int>[]>(count);
        quillbox::RunInParallel(count, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << i;
    }
}
