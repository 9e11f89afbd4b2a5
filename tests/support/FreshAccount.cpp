/*
 * Builds a throwaway home under the temporary folder and points the account's environment
 * variables into it. The constructor sets the paths once, startAfresh() empties what lies behind
 * them, and the destructor removes the whole tree.
 */
#include "support/FreshAccount.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace quillbox::testing {

FreshAccount::FreshAccount() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillbox-home-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in pattern itself, so root_ can be taken from it
    // only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();  // no test can run without a home
    root_ = pattern;
    const std::pair<const char*, const char*> folders[] = {{"HOME", "home"},
                                                           {"XDG_CONFIG_HOME", "home/.config"},
                                                           {"XDG_DATA_HOME", "home/.local/share"},
                                                           {"XDG_CACHE_HOME", "home/.cache"},
                                                           {"XDG_STATE_HOME", "home/.local/state"},
                                                           {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& [variable, relative] : folders) ::setenv(variable, (root_ / relative).c_str(), 1);
    makeNewFolders();
}

void FreshAccount::startAfresh() {
    // Only the contents go: root_ keeps its name, so the variables set by the constructor still
    // point to the right places.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(root_))
        std::filesystem::remove_all(entry.path());
    makeNewFolders();
}

// Only the folders a new account has: the rest are made by whoever writes there.
void FreshAccount::makeNewFolders() {
    std::filesystem::create_directories(root_ / "home");
    std::filesystem::create_directories(root_ / "runtime");
    // The XDG rules want the runtime folder open to its owner alone.
    std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
}

FreshAccount::~FreshAccount() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace quillbox::testing
