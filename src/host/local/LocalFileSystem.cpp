#include "host/local/LocalFileSystem.h"

#include "base/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillbox::host {

namespace fs = std::filesystem;

namespace {

std::vector<std::string_view> SplitComponents(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\' || path[i] == '/') {
            if (i > start) parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// For each name of the folder in upper case, the first name in name order that has it,
// so that the choice does not depend on the directory's order.
std::unordered_map<std::string, std::string> ListFolder(const fs::path& folder) {
    std::unordered_map<std::string, std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
         !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        auto [found, added] = names.try_emplace(text::UpperAscii(name), name);
        if (!added && name < found->second) found->second = std::move(name);
    }
    return names;
}

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr const char* kNotRegular = "not a regular file";

// An open file descriptor, closed with the object.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {
        struct stat status {};
        if (descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
            regular_ = true;
            size_ = static_cast<std::size_t>(status.st_size);
        }
    }
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    // Only regular files are read and written: a FIFO, a device or a folder is none.
    bool isRegular() const { return regular_; }
    std::size_t size() const { return size_; }
    // Closes now: nothing on success, else the reason.
    std::optional<Failure> close() {
        if (::close(std::exchange(descriptor_, -1)) == 0) return std::nullopt;
        return Failure{std::strerror(errno)};
    }

private:
    int descriptor_;
    bool regular_ = false;
    std::size_t size_ = 0;
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the bytes at the file's position, flushes them to the disk and closes the file;
// a failure names the first reason.
std::optional<Failure> WriteThroughAndClose(OpenFile& file, std::string_view bytes) {
    std::optional<Failure> failure;
    if (!WriteAll(file.descriptor(), bytes) || ::fsync(file.descriptor()) != 0) failure = Failure{std::strerror(errno)};
    std::optional<Failure> closed = file.close();
    return failure ? failure : closed;
}

// Writes each piece through; after the first error it only keeps the reason.
class FileSink final : public ByteSink {
public:
    explicit FileSink(int descriptor) : descriptor_(descriptor) {}

    void write(std::string_view bytes) override {
        if (!failure_ && !WriteAll(descriptor_, bytes)) failure_ = Failure{std::strerror(errno)};
    }
    const std::optional<Failure>& failure() const { return failure_; }

private:
    int descriptor_;
    std::optional<Failure> failure_;
};

// The file a write to path goes to, with a link followed to the file it names; a failure
// when that is something other than a regular file (a FIFO would block, a device or a
// folder is no file to replace).
std::optional<Failure> WritableTarget(fs::path path, fs::path& target) {
    target = std::move(path);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        fs::path linked = fs::canonical(target, error);
        if (!error) target = std::move(linked);
    }
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    return Failure{S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : kNotRegular};
}

// A new, exclusively created file in the folder of target, with the permissions of the
// file it replaces (or the usual ones for a new file). -1 when none can be made.
int CreateTemporaryBeside(const fs::path& target, fs::path& temporary) {
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    const mode_t mode = replacing ? (existing.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(attempt) + ".tmp");
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 && replacing) ::fchmod(descriptor, mode);  // the umask applies to new files only
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

}  // namespace

std::optional<fs::path> LocalFileSystem::resolve(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    std::error_code error;
    // Most paths exist as written: one look decides.
    std::string asWritten(path);
    std::replace(asWritten.begin(), asWritten.end(), '\\', '/');
    if (fs::exists(asWritten, error)) return fs::path(std::move(asWritten));

    fs::path current = (path.front() == '/' || path.front() == '\\') ? fs::path("/") : fs::path();
    for (std::string_view component : SplitComponents(path)) {
        if (component == ".") continue;
        fs::path exact = current / std::string(component);
        if (component == ".." || fs::exists(exact, error)) {
            current = std::move(exact);
            continue;
        }
        std::optional<std::string> found = findIgnoringCase(current, component);
        if (!found) return std::nullopt;
        current /= *found;
    }
    if (current.empty() || !fs::exists(current, error)) return std::nullopt;
    return current;
}

std::optional<std::string> LocalFileSystem::findIgnoringCase(const fs::path& folder, std::string_view component) const {
    const std::string key = text::UpperAscii(component);
    const auto lookUp = [&key](const std::unordered_map<std::string, std::string>& names) -> std::optional<std::string> {
        const auto it = names.find(key);
        if (it == names.end()) return std::nullopt;
        return it->second;
    };
    const std::lock_guard lock(listings_.mutex);
    if (listings_.keeping == 0) return lookUp(ListFolder(folder));
    auto it = listings_.folders.find(folder.string());
    if (it == listings_.folders.end()) it = listings_.folders.emplace(folder.string(), ListFolder(folder)).first;
    return lookUp(it->second);
}

void LocalFileSystem::keepFolderListings() const {
    const std::lock_guard lock(listings_.mutex);
    ++listings_.keeping;
}

void LocalFileSystem::forgetFolderListings() const {
    const std::lock_guard lock(listings_.mutex);
    if (--listings_.keeping == 0) listings_.folders.clear();
}

std::optional<std::string> LocalFileSystem::readFile(std::string_view path) const {
    return readStart(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> LocalFileSystem::readStart(std::string_view path, std::size_t maxBytes) const {
    const std::optional<fs::path> resolved = resolve(path);
    if (!resolved) return std::nullopt;
    // Without O_NONBLOCK, opening a FIFO waits for a writer for ever.
    const OpenFile file(::open(resolved->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isRegular()) return std::nullopt;
    std::string bytes(std::min(file.size(), maxBytes), '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        if (filled == bytes.size()) bytes.resize(std::min(bytes.size() + kReadChunk, maxBytes));  // the file grew
        const ssize_t got = ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool LocalFileSystem::exists(std::string_view path) const {
    return resolve(path).has_value();
}

std::optional<Failure> LocalFileSystem::writeFileFrom(std::string_view path,
                                                     const std::function<void(ByteSink&)>& produce) {
    // The path is the user's, written as given; only paths read from project files are
    // resolved. Truncating waits until the file is known to be a regular one: a FIFO
    // without a reader refuses to open at all, one with a reader is seen once open.
    fs::path target;
    if (std::optional<Failure> failure = WritableTarget(std::string(path), target)) return failure;
    OpenFile file(::open(target.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!file.isOpen()) return Failure{std::strerror(errno)};
    if (!file.isRegular()) return Failure{kNotRegular};
    if (::ftruncate(file.descriptor(), 0) != 0) return Failure{std::strerror(errno)};
    FileSink sink(file.descriptor());
    produce(sink);
    if (sink.failure()) return sink.failure();
    return file.close();
}

std::optional<Failure> LocalFileSystem::replaceFile(std::string_view path, std::string_view bytes) {
    // The path is the user's, written as given, as writeFileFrom does.
    fs::path target;
    if (std::optional<Failure> failure = WritableTarget(std::string(path), target)) return failure;
    fs::path temporary;
    OpenFile file(CreateTemporaryBeside(target, temporary));
    if (!file.isOpen()) return Failure{std::strerror(errno)};
    std::optional<Failure> failure = WriteThroughAndClose(file, bytes);
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = Failure{std::strerror(errno)};
    if (failure) ::unlink(temporary.c_str());
    return failure;
}

std::optional<Failure> LocalFileSystem::writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) {
    const std::optional<fs::path> target = resolve(path);
    std::error_code error;
    if (!target || !fs::is_regular_file(*target, error)) return Failure{"the file does not exist"};
    if (offset + bytes.size() > fs::file_size(*target, error) || error)
        return Failure{"the bytes would run past the end of the file"};
    OpenFile file(::open(target->c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.isOpen()) return Failure{std::strerror(errno)};
    if (::lseek(file.descriptor(), static_cast<off_t>(offset), SEEK_SET) < 0) return Failure{std::strerror(errno)};
    return WriteThroughAndClose(file, bytes);
}

std::optional<Failure> LocalFileSystem::createFolder(std::string_view path) {
    std::error_code error;
    const fs::path folder{std::string(path)};
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (error) return Failure{error.message()};
    return std::nullopt;
}

}  // namespace quillbox::host
