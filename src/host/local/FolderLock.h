#pragma once

#include "base/Failure.h"

#include <chrono>
#include <string>
#include <variant>

namespace quillbox::host {

// An exclusive lock on a folder, held by the object: two QuillBox processes writing into
// one folder take turns, never mix. The lock is the folder's own (flock), so it adds no
// file to the folder and goes with the process however it ends.
class FolderLock {
public:
    // How long a second writer waits for the first before it gives up.
    static constexpr std::chrono::milliseconds kPatience{5000};

    // The lock on folder, waiting up to patience for another holder to let go; else
    // "FOLDER is being written by another QuillBox", or why the folder cannot be locked.
    // A folder removed (and perhaps made again) while this waited is locked as it is now.
    static std::variant<FolderLock, Failure> Take(const std::string& folder,
                                                  std::chrono::milliseconds patience = kPatience);

    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

}  // namespace quillbox::host
