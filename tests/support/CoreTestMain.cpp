#include "support/FreshAccount.h"

#include <gtest/gtest.h>

// Every core test process runs on a fresh account of its own.
int main(int argc, char** argv) {
    const quillbox::testing::FreshAccount account;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
