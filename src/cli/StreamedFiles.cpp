/*
 * Serves reads from memory for streams that were taken beforehand, and passes everything else to
 * the disk. A caller has to call take on a path first: it drains the stream into a map under the
 * path as given, and the reading methods look there before they turn to the disk. Writing, making
 * folders and folder listings go straight to the disk.
 */
#include "cli/StreamedFiles.h"

#include "cli/ReadFailure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillbox::cli {

namespace {

// Whether path names something that is read as it comes rather than stored: a FIFO, a
// socket or a character device (symbolic links followed).
bool IsStream(const std::string& path) {
    struct stat status {};
    // A path that cannot be looked up counts as no stream, so take reports nothing for it and a
    // later read goes to the disk.
    if (::stat(path.c_str(), &status) != 0) return false;
    return S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) || S_ISSOCK(status.st_mode);
}

// Everything the descriptor gives until its end, or the reason a read failed.
std::optional<std::string> ReadToEnd(int descriptor, std::string& reason) {
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        // A signal can interrupt a read before it gives any byte. That is no failure, so it has to
        // be tested before the general case below.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reason = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) return bytes;
        // A read may give less than a full chunk, so only the bytes counted are added; 0 alone
        // means the end.
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::optional<Failure> StreamedFiles::take(const std::string& path) {
    // A stream already drained must not be read again.
    if (streams_.count(path) > 0) return std::nullopt;
    const bool standardInput = path == kStandardInput;
    if (!standardInput && !IsStream(path)) return std::nullopt;
    const int descriptor = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return Failure{ReadFailure(path)};
    std::string reason;
    std::optional<std::string> bytes = ReadToEnd(descriptor, reason);
    // Standard input was not opened here, so it is left open.
    if (!standardInput) ::close(descriptor);
    if (!bytes) return Failure{(standardInput ? std::string("standard input") : path) + " could not be read: " + reason};
    streams_.emplace(path, std::move(*bytes));
    return std::nullopt;
}

const std::string* StreamedFiles::streamed(std::string_view path) const {
    // The map's std::less<> lets a string_view be looked up without making a string. The pointer
    // returned stays good while the entry does, since a map does not move its entries.
    const auto found = streams_.find(path);
    return found == streams_.end() ? nullptr : &found->second;
}

std::optional<std::string> StreamedFiles::readFile(std::string_view path) const {
    if (const std::string* bytes = streamed(path)) return *bytes;
    return disk_.readFile(path);
}

std::optional<std::string> StreamedFiles::readStart(std::string_view path, std::size_t maxBytes) const {
    // A stream shorter than maxBytes is given whole: 10 bytes kept and 512 asked for give 10.
    if (const std::string* bytes = streamed(path)) return bytes->substr(0, maxBytes);
    return disk_.readStart(path, maxBytes);
}

bool StreamedFiles::exists(std::string_view path) const { return streamed(path) != nullptr || disk_.exists(path); }

std::optional<std::uint64_t> StreamedFiles::exactRegularFileSize(std::string_view path) const {
    if (const std::string* bytes = streamed(path)) return bytes->size();
    return disk_.exactRegularFileSize(path);
}

std::optional<std::string> StreamedFiles::nameOnDisk(std::string_view path) const {
    if (streamed(path)) return std::string(path);
    return disk_.nameOnDisk(path);
}

std::optional<Failure> StreamedFiles::writeFileFrom(std::string_view path, const std::function<void(ByteSink&)>& produce) {
    return disk_.writeFileFrom(path, produce);
}

std::optional<Failure> StreamedFiles::writeAt(std::string_view path, std::uint64_t offset, std::string_view bytes) {
    return disk_.writeAt(path, offset, bytes);
}

std::optional<Failure> StreamedFiles::createFolder(std::string_view path) { return disk_.createFolder(path); }

void StreamedFiles::keepFolderListings() const { disk_.keepFolderListings(); }

void StreamedFiles::forgetFolderListings() const { disk_.forgetFolderListings(); }

}  // namespace quillbox::cli
