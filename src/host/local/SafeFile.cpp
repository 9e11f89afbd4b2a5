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

// The permissions the new file gets: those of the file it replaces, or for a new name
// those of a new file.
struct NewFileMode {
    mode_t mode = 0666;
    bool replacing = false;
};

NewFileMode ModeFor(const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) return {};
    return {static_cast<mode_t>(existing.st_mode & 07777), true};
}

int Opened(int descriptor, const NewFileMode& mode) {
    if (descriptor >= 0 && mode.replacing) ::fchmod(descriptor, mode.mode);  // the umask applies to new files only
    return descriptor;
}

fs::path FolderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

// A hidden name beside target that no file of this process had before.
fs::path TemporaryNameBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path temporary = target;
    temporary.replace_filename("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                               std::to_string(counter++) + ".tmp");
    return temporary;
}

// Gives the open unnamed file a name; false, with errno saying why, when it cannot.
bool LinkUnnamed(int descriptor, const fs::path& name) {
    const std::string own = "/proc/self/fd/" + std::to_string(descriptor);
    if (::linkat(AT_FDCWD, own.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    // Without /proc mounted only a process allowed to read any folder may link by descriptor.
    return errno == ENOENT && ::linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Makes the rename itself last: a crash after commit keeps the new name.
void SyncFolderOf(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// The bytes of one staged file; after the first failed write the rest are dropped.
class StagedSink final : public ByteSink {
public:
    explicit StagedSink(int descriptor) : descriptor_(descriptor) {}
    void write(std::string_view bytes) override {
        if (why == 0 && !WriteAll(descriptor_, bytes)) why = errno;
    }
    int why = 0;  // the errno of the first failure

private:
    int descriptor_;
};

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

SafeFile::SafeFile(std::string path, Temporary temporary) : path_(std::move(path)) {
    std::string why;
    target_ = TargetOf(path_, why);
    if (target_.empty()) {
        fail(why);
        return;
    }
    const NewFileMode mode = ModeFor(target_);
    if (temporary == Temporary::Unnamed)
        descriptor_ = Opened(::open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode.mode), mode);
    if (descriptor_ < 0) openNamed();
}

// The file system refuses unnamed files (or the caller asked for a name): an exclusively
// created hidden file, which an interrupt removes.
void SafeFile::openNamed() {
    const NewFileMode mode = ModeFor(target_);
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_ = TemporaryNameBeside(target_);
        named_ = std::make_unique<RemovedOnInterrupt>(temporary_.string(), RemovedOnInterrupt::Kind::File);
        descriptor_ = Opened(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.mode), mode);
        if (descriptor_ < 0 && errno != EEXIST) break;
    }
    if (descriptor_ >= 0) return;
    const int why = errno;
    temporary_.clear();
    named_.reset();
    fail(std::strerror(why));
}

// An unnamed file gets its hidden name only now, for the rename: a kill in between leaves
// it only when no interrupt could remove it.
void SafeFile::giveName() {
    if (failure_ || !temporary_.empty()) return;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = TemporaryNameBeside(target_);
        named_ = std::make_unique<RemovedOnInterrupt>(name.string(), RemovedOnInterrupt::Kind::File);
        if (LinkUnnamed(descriptor_, name)) {
            temporary_ = std::move(name);
            return;
        }
        if (errno != EEXIST) break;
    }
    named_.reset();
    fail(std::strerror(errno));
}

SafeFile::~SafeFile() { removeTemporary(); }

void SafeFile::fail(std::string_view reason) {
    if (!failure_) failure_ = CouldNotWrite(path_, reason);
}

void SafeFile::removeTemporary() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    named_.reset();
}

void SafeFile::write(std::string_view bytes) {
    if (!failure_ && !WriteAll(descriptor_, bytes)) fail(std::strerror(errno));
}

std::optional<Failure> SafeFile::commit() {
    if (!failure_ && ::fsync(descriptor_) != 0) fail(std::strerror(errno));
    giveName();
    if (!failure_ && ::close(std::exchange(descriptor_, -1)) != 0) fail(std::strerror(errno));
    if (!failure_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) fail(std::strerror(errno));
    if (failure_) {
        removeTemporary();
        return failure_;
    }
    temporary_.clear();
    named_.reset();
    SyncFolderOf(target_);
    return std::nullopt;
}

SafeFileBatch::SafeFileBatch(fs::path staging) : staging_(std::move(staging)) {
    removed_ = std::make_unique<RemovedOnInterrupt>(staging_.string(), RemovedOnInterrupt::Kind::FolderOfFiles);
    if (::mkdir(staging_.c_str(), 0700) == 0) return;
    failure_ = CouldNotWrite(staging_.string(), std::strerror(errno));
    removed_.reset();  // not ours to remove
}

SafeFileBatch::~SafeFileBatch() {
    if (removed_) RemoveStaging(staging_);
}

void SafeFileBatch::RemoveStaging(const fs::path& staging) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(staging, error))) {
        fs::remove(staging, error);
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(staging, error)) fs::remove(entry.path(), error);
    fs::remove(staging, error);
}

std::optional<Failure> SafeFileBatch::write(const std::string& path, const std::function<void(ByteSink&)>& produce) {
    if (failure_) return failure_;
    fs::path file = staging_ / std::to_string(staged_.size());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return failure_ = CouldNotWrite(path, std::strerror(errno));
    staged_.push_back({std::move(file), path});
    StagedSink sink(descriptor);
    produce(sink);
    const bool closed = ::close(descriptor) == 0;
    if (!sink.why && !closed) sink.why = errno;
    if (sink.why) failure_ = CouldNotWrite(path, std::strerror(sink.why));
    return failure_;
}

std::optional<Failure> SafeFileBatch::commit() {
    if (failure_) return failure_;
    std::vector<fs::path> targets;
    for (const Staged& staged : staged_) {
        std::string why;
        targets.push_back(TargetOf(staged.target, why));
        if (targets.back().empty()) return failure_ = CouldNotWrite(staged.target, why);
        if (const NewFileMode mode = ModeFor(targets.back()); mode.replacing) ::chmod(staged.file.c_str(), mode.mode);
    }
    const int folder = ::open(staging_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::syncfs(folder) == 0;
    const int why = errno;
    if (folder >= 0) ::close(folder);
    if (!synced) return failure_ = CouldNotWrite(staging_.string(), std::strerror(why));
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (::rename(staged_[i].file.c_str(), targets[i].c_str()) != 0)
            return failure_ = CouldNotWrite(staged_[i].target, std::strerror(errno));
        fs::path into = FolderOf(targets[i]);
        if (std::find(folders.begin(), folders.end(), into) == folders.end()) folders.push_back(std::move(into));
    }
    staged_.clear();
    ::rmdir(staging_.c_str());
    removed_.reset();
    for (const fs::path& into : folders) SyncFolderOf(into / ".");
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
