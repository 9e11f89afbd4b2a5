#include "host/local/LocalFileSystem.h"

#include "base/Text.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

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

// The entry of folder whose name equals component ignoring ASCII case (the first in
// name order, so the choice does not depend on the directory's order).
std::optional<fs::path> FindIgnoringCase(const fs::path& folder, std::string_view component) {
    std::error_code error;
    std::optional<fs::path> best;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (text::EqualsIgnoringCase(name, component) && (!best || name < best->filename().string()))
            best = folder / name;
    }
    return best;
}

// The file a write to path replaces: one that exists under another letter case is
// replaced, not doubled, and a link is followed to the file it names.
fs::path WriteTarget(std::string_view path) {
    fs::path target = LocalFileSystem::resolve(path).value_or(fs::path(std::string(path)));
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        fs::path linked = fs::canonical(target, error);
        if (!error) target = std::move(linked);
    }
    return target;
}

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

std::optional<fs::path> LocalFileSystem::resolve(std::string_view path) {
    if (path.empty()) return std::nullopt;
    fs::path current = (path.front() == '/' || path.front() == '\\') ? fs::path("/") : fs::path();
    std::error_code error;
    for (std::string_view component : SplitComponents(path)) {
        if (component == ".") continue;
        fs::path exact = current / std::string(component);
        if (component == ".." || fs::exists(exact, error)) {
            current = std::move(exact);
            continue;
        }
        std::optional<fs::path> found = FindIgnoringCase(current, component);
        if (!found) return std::nullopt;
        current = std::move(*found);
    }
    if (current.empty() || !fs::exists(current, error)) return std::nullopt;
    return current;
}

std::optional<std::string> LocalFileSystem::readFile(std::string_view path) const {
    return readStart(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> LocalFileSystem::readStart(std::string_view path, std::size_t maxBytes) const {
    std::optional<fs::path> resolved = resolve(path);
    std::error_code error;
    if (!resolved || fs::is_directory(*resolved, error)) return std::nullopt;
    std::ifstream in(*resolved, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size > 0) {
        const auto wanted = static_cast<std::streamsize>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(size), maxBytes));
        bytes.resize(static_cast<std::size_t>(wanted));
        in.seekg(0);
        in.read(bytes.data(), wanted);
        if (!in) return std::nullopt;
    }
    return bytes;
}

bool LocalFileSystem::exists(std::string_view path) const {
    return resolve(path).has_value();
}

std::optional<Failure> LocalFileSystem::writeFile(std::string_view path, std::string_view bytes) {
    std::ofstream out(WriteTarget(path), std::ios::binary | std::ios::trunc);
    if (!out) return Failure{std::strerror(errno)};
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return Failure{std::strerror(errno)};
    return std::nullopt;
}

std::optional<Failure> LocalFileSystem::replaceFile(std::string_view path, std::string_view bytes) {
    const fs::path target = WriteTarget(path);
    std::error_code error;
    if (fs::is_directory(target, error)) return Failure{std::strerror(EISDIR)};
    fs::path temporary;
    const int descriptor = CreateTemporaryBeside(target, temporary);
    if (descriptor < 0) return Failure{std::strerror(errno)};
    std::optional<Failure> failure;
    if (!WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0) failure = Failure{std::strerror(errno)};
    if (::close(descriptor) != 0 && !failure) failure = Failure{std::strerror(errno)};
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
    const int descriptor = ::open(target->c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) return Failure{std::strerror(errno)};
    std::optional<Failure> failure;
    if (::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0 || !WriteAll(descriptor, bytes) ||
        ::fsync(descriptor) != 0)
        failure = Failure{std::strerror(errno)};
    if (::close(descriptor) != 0 && !failure) failure = Failure{std::strerror(errno)};
    return failure;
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
