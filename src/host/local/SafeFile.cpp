/*
 * Replaces a file's content by filling a temporary file in the same folder and renaming it over
 * the target. A SafeFile resolves its target and opens the temporary on construction, takes bytes
 * through write, and finishes with commit, or with close and then takeName when a SafeFileBatch
 * drives it. The first failure is kept in failure_ and makes the later steps skip their system
 * calls. descriptor_ and temporary_ record what is still owned, so that removeTemporary, which the
 * destructor also runs, clears up just what is left.
 */
#include "host/local/SafeFile.h"

#include "host/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillbox::host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNotRegular = "not a regular file";

// The file a write to path replaces: path itself, or for a symbolic link the file it
// leads to; empty with the reason in why when it is no regular file or not writable.
fs::path TargetOf(const std::string& path, std::string& why) {
    struct stat status {};
    if (path.empty() || path.back() == '/') {
        why = kNotRegular;
        return {};
    }
    // lstat looks at the link itself; stat would report a dangling link as ENOENT, and it would
    // pass for a new name below.
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return path;  // a new name
        why = std::strerror(errno);
        return {};
    }
    fs::path target = path;
    if (S_ISLNK(status.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) == nullptr || ::stat(resolved, &status) != 0) {
            why = kNotRegular;  // a dangling link or a loop of links
            return {};
        }
        target = resolved;
    }
    if (!S_ISREG(status.st_mode)) {
        why = kNotRegular;
        return {};
    }
    // A rename needs write permission on the folder only, so without this check a read-only file
    // would be replaced.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        why = std::strerror(errno);
        return {};
    }
    return target;
}

// A new, exclusively created file beside target, with the permissions of the file it
// replaces (or, for a new name, those of a new file). -1 when none can be made.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
    static std::atomic<unsigned> counter{0};
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    const mode_t mode = replacing ? (existing.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(counter++) + ".tmp");
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // open masks the mode with the umask: 0664 under umask 022 gives 0644, and this restores
        // 0664.
        if (descriptor >= 0 && replacing) ::fchmod(descriptor, mode);  // the umask applies to new files only
        // Only a name already taken is worth another try, with the next counter value; other
        // errors go back with errno set for the constructor to report.
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// Makes the rename itself last: a crash after commit keeps the new name.
void SyncFolderOf(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool WriteAll(int descriptor, std::string_view bytes) {
    // write may take fewer bytes than asked: of 10000 bytes with 4096 taken, the loop goes on with
    // the remaining 5904.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A zero count sets no errno, so one is supplied for the caller's message.
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

SafeFile::SafeFile(std::string path) : path_(std::move(path)) {
    std::string why;
    target_ = TargetOf(path_, why);
    if (target_.empty()) {
        fail(why);
        return;
    }
    descriptor_ = CreateTemporaryBeside(target_, temporary_);
    if (descriptor_ < 0) {
        // The last name tried may belong to another file, which removeTemporary must not unlink.
        temporary_.clear();
        fail(std::strerror(errno));
    }
}

SafeFile::~SafeFile() { removeTemporary(); }

void SafeFile::fail(std::string_view reason) {
    if (!failure_) failure_ = CouldNotWrite(path_, reason);
}

void SafeFile::removeTemporary() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

void SafeFile::write(std::string_view bytes) {
    if (!failure_ && !WriteAll(descriptor_, bytes)) fail(std::strerror(errno));
}

std::optional<Failure> SafeFile::commit() {
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (!failure_ && ::fsync(descriptor_) != 0) fail(std::strerror(errno));
    if (std::optional<Failure> failure = close()) return failure;
    if (std::optional<Failure> failure = takeName()) return failure;
    SyncFolderOf(target_);
    return std::nullopt;
}

std::optional<Failure> SafeFile::close() {
    // The member becomes -1 before the result is known, since a second close after an error could
    // hit a descriptor number already reused.
    if (!failure_ && ::close(std::exchange(descriptor_, -1)) != 0) fail(std::strerror(errno));
    if (!failure_) return std::nullopt;
    removeTemporary();
    return failure_;
}

std::optional<Failure> SafeFile::takeName() {
    if (!failure_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) fail(std::strerror(errno));
    if (failure_) {
        removeTemporary();
        return failure_;
    }
    // The temporary's name is gone after the rename; clearing it leaves the destructor nothing to
    // unlink.
    temporary_.clear();
    return std::nullopt;
}

std::optional<Failure> SafeFileBatch::write(const std::string& path, const std::function<void(ByteSink&)>& produce) {
    auto file = std::make_unique<SafeFile>(path);
    if (file->failure()) return file->failure();
    produce(*file);
    if (std::optional<Failure> failure = file->close()) return failure;
    written_.push_back(std::move(file));
    return std::nullopt;
}

// Works in three passes: syncfs once per distinct folder, then the renames, then a sync of each
// folder to make the renames last. A failed rename stops the second pass, with the earlier files
// already replaced.
std::optional<Failure> SafeFileBatch::commit() {
    std::vector<fs::path> folders;
    for (const std::unique_ptr<SafeFile>& file : written_) {
        fs::path folder = file->target().parent_path().empty() ? fs::path(".") : file->target().parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    for (const fs::path& folder : folders) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synced = descriptor >= 0 && ::syncfs(descriptor) == 0;
        const int why = errno;
        if (descriptor >= 0) ::close(descriptor);
        // No rename has happened yet, so the targets are untouched. written_ is not empty here, as
        // each folder came from one of its files.
        if (!synced) return CouldNotWrite(written_.front()->path(), std::strerror(why));
    }
    for (const std::unique_ptr<SafeFile>& file : written_)
        if (std::optional<Failure> failure = file->takeName()) return failure;
    written_.clear();
    // SyncFolderOf takes a file and syncs its parent; the parent of "out/." is "out".
    for (const fs::path& folder : folders) SyncFolderOf(folder / ".");
    return std::nullopt;
}

std::optional<Failure> WriteFileSafely(const std::string& path, const std::function<void(ByteSink&)>& produce) {
    SafeFile file(path);
    if (file.failure()) return file.failure();
    produce(file);
    return file.commit();
}

// Compares device and inode numbers. A path that does not exist matches nothing, so an output with
// a new name is not refused by OutputOverInput.
bool NameTheSameFile(const std::string& one, const std::string& other) {
    struct stat first {}, second {};
    return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::optional<Failure> OutputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
    const auto same = [&output](const std::string& input) { return NameTheSameFile(output, input); };
    if (std::none_of(inputs.begin(), inputs.end(), same)) return std::nullopt;
    return CouldNotWrite(output, "it is one of the command's inputs");
}

}  // namespace quillbox::host
