/*
 * Takes an exclusive flock on a folder by polling without blocking until a deadline. Because flock
 * holds the opened folder and not its name, Take compares the two after locking and starts over if
 * the name now leads elsewhere. The descriptor lives in the returned object, whose destructor
 * closes it.
 */
#include "host/local/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillbox::host {

namespace {

constexpr std::chrono::milliseconds kPoll{20};

// Whether the open folder is still the one its path names: a writer before this one may
// have removed the folder it made, when its export failed.
bool StillNamed(int descriptor, const std::string& folder) {
    struct stat open {}, named {};
    return ::fstat(descriptor, &open) == 0 && ::stat(folder.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

Failure CannotLock(const std::string& folder, int why) {
    return Failure{folder + " could not be locked: " + std::strerror(why)};
}

}  // namespace

std::variant<FolderLock, Failure> FolderLock::Take(const std::string& folder, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return CannotLock(folder, errno);
        // Owns the descriptor from here on, so each return and each new round closes it.
        FolderLock lock(descriptor);
        while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return CannotLock(folder, errno);
            // Checked only after a failed try, so zero patience still tries once; 100 ms allows
            // about five waits of 20 ms.
            if (std::chrono::steady_clock::now() >= deadline)
                return Failure{folder + " is being written by another QuillBox"};
            std::this_thread::sleep_for(kPoll);
        }
        if (StillNamed(descriptor, folder)) return lock;
        if (::access(folder.c_str(), F_OK) != 0) return CannotLock(folder, errno);
    }
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

// Swapping hands this object's former lock to other, which keeps it until destroyed.
FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

}  // namespace quillbox::host
