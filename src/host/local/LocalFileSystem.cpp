#include "host/local/LocalFileSystem.h"

#include "base/Text.h"
#include "host/local/SafeFile.h"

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

// Empty components vanish, so "a\\b//c" gives a, b and c. The loop runs one step past the last
// character to store the final component. The views point into path.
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
    // An empty folder means the current one. An error ends the listing without being reported,
    // leaving the names gathered so far.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
         !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        auto [found, added] = names.try_emplace(text::UpperAscii(name), name);
        // With "Readme" and "README" in one folder, "README" wins, as upper-case letters sort
        // before lower-case ones.
        if (!added && name < found->second) found->second = std::move(name);
    }
    return names;
}

constexpr std::size_t kReadChunk = 64 * 1024;

// An open file descriptor, closed with the object.
class OpenFile {
public:
    // Takes ownership of the descriptor. A failed open may be passed in as it is: the file then
    // counts as neither open nor regular, and its size stays 0.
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
        // The descriptor is given up before the result is known, so the destructor cannot close
        // the same number again, even after a failure.
        if (::close(std::exchange(descriptor_, -1)) == 0) return std::nullopt;
        return Failure{std::strerror(errno)};
    }

private:
    int descriptor_;
    bool regular_ = false;
    std::size_t size_ = 0;
};

// Writes the bytes at the file's position, flushes them to the disk and closes the file;
// a failure names the first reason.
std::optional<std::string> WriteThroughAndClose(OpenFile& file, std::string_view bytes) {
    std::optional<std::string> failure;
    // The flush is tried only after a complete write, and errno is turned into text before close
    // can overwrite it. The file is closed in either case.
    if (!WriteAll(file.descriptor(), bytes) || ::fsync(file.descriptor()) != 0) failure = std::strerror(errno);
    if (std::optional<Failure> closed = file.close(); closed && !failure) failure = closed->message;
    return failure;
}

}  // namespace

std::optional<fs::path> LocalFileSystem::resolve(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    std::error_code error;
    // Most paths exist as written: one look decides.
    std::string asWritten(path);
    std::replace(asWritten.begin(), asWritten.end(), '\\', '/');
    if (fs::exists(asWritten, error)) return fs::path(std::move(asWritten));

    // A leading separator starts the walk at the root; otherwise current stays empty and the path
    // is relative to the working directory. If the disk holds "src/main.bas", "SRC\Main.bas" is
    // followed first to "src", then to "src/main.bas".
    fs::path current = (path.front() == '/' || path.front() == '\\') ? fs::path("/") : fs::path();
    for (std::string_view component : SplitComponents(path)) {
        if (component == ".") continue;
        fs::path exact = current / std::string(component);
        // Directory iteration does not return "..", so a lookup by name could not find it; it is
        // appended unchecked, and the test after the loop covers the result.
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
    // The lock is held while a folder is being listed, so threads asking at the same time wait and
    // then share the kept listing.
    const std::lock_guard lock(listings_.mutex);
    if (listings_.keeping == 0) return lookUp(ListFolder(folder));
    auto it = listings_.folders.find(folder.string());
    // A kept listing is not refreshed: a file created later is found by its exact spelling, which
    // resolve tests on the disk, but not in another letter case until the listings are forgotten.
    if (it == listings_.folders.end()) it = listings_.folders.emplace(folder.string(), ListFolder(folder)).first;
    return lookUp(it->second);
}

// Calls nest by counting. Each needs its own forgetFolderListings, and the last of those drops the
// listings.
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
    std::string more;  // what the file gained since its size was taken
    while (filled < maxBytes) {
        // Whether the file grew is asked apart: growing the text for nothing would hold a
        // second copy of it while it moves. The chunk is on the heap: once freed, the rows
        // made from the text go there, and the threads' heaps need not grow for each file.
        const bool full = filled == bytes.size();
        if (full) more.resize(std::min(kReadChunk, maxBytes - filled));
        const ssize_t got = full ? ::read(file.descriptor(), more.data(), more.size())
                                 : ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        if (full) bytes.append(more, 0, static_cast<std::size_t>(got));
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool LocalFileSystem::exists(std::string_view path) const {
    return resolve(path).has_value();
}

std::optional<std::uint64_t> LocalFileSystem::exactRegularFileSize(std::string_view path) const {
    struct stat status {};
    // Uses lstat on the path exactly as spelled, with no change of separators or letter case; a
    // symbolic link is not followed and yields nothing.
    if (::lstat(std::string(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::string> LocalFileSystem::nameOnDisk(std::string_view path) const {
    std::optional<fs::path> resolved = resolve(path);
    if (!resolved) return std::nullopt;
    return resolved->string();
}

std::optional<Failure> LocalFileSystem::writeFileFrom(std::string_view path,
                                                     const std::function<void(ByteSink&)>& produce) {
    // The path is the user's, written as given; only paths read from project files are resolved.
    return WriteFileSafely(std::string(path), produce);
}

std::optional<Failure> LocalFileSystem::writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) {
    const std::optional<fs::path> target = resolve(path);
    std::error_code error;
    if (!target || !fs::is_regular_file(*target, error)) return CouldNotWrite(path, "the file does not exist");
    // This call replaces existing bytes and never lengthens the file: in a file of 10 bytes, 4
    // bytes fit at offset 6 but not at 7.
    if (offset + bytes.size() > fs::file_size(*target, error) || error)
        return CouldNotWrite(path, "the bytes would run past the end of the file");
    // Opened without truncation or creation, so the bytes outside the written range keep their
    // values. The change is made in place, and a failure midway can leave part of it written.
    OpenFile file(::open(target->c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.isOpen()) return CouldNotWrite(path, std::strerror(errno));
    if (::lseek(file.descriptor(), static_cast<off_t>(offset), SEEK_SET) < 0) return CouldNotWrite(path, std::strerror(errno));
    if (std::optional<std::string> failure = WriteThroughAndClose(file, bytes)) return CouldNotWrite(path, *failure);
    return std::nullopt;
}

std::optional<Failure> LocalFileSystem::createFolder(std::string_view path) {
    std::error_code error;
    const fs::path folder{std::string(path)};
    fs::create_directories(folder, error);
    // A folder that is already there counts as success; the extra look makes sure that the path
    // really names a folder and not some other kind of file.
    if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (error) return Failure{error.message()};
    return std::nullopt;
}

}  // namespace quillbox::host
