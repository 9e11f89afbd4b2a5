#pragma once

#include <filesystem>

namespace quillbox::testing {

// Gives the test process an account of its own while it lives: HOME and the XDG config,
// data, cache, state and runtime folders point into a new empty folder, removed at the
// end. Every test then sees the same fresh machine, used or new, run alone or in parallel.
class FreshAccount {
public:
    FreshAccount();
    ~FreshAccount();
    FreshAccount(const FreshAccount&) = delete;
    FreshAccount& operator=(const FreshAccount&) = delete;

    // Empties the account again, so the next test finds what one in a process of its own finds.
    void startAfresh();

private:
    void makeNewFolders();

    std::filesystem::path root_;
};

}  // namespace quillbox::testing
