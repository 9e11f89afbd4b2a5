#pragma once

#include "base/ByteSink.h"
#include "base/Failure.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::host {

// The one way QuillBox writes a file. The target is a regular file or a new name; a
// symbolic link to a regular file is written through to that file, anything else (a
// dangling link, a device, a FIFO, a folder) is refused, and so is a file the user may
// not write. The bytes go to a new file beside the target; commit flushes and syncs it,
// checks every write and the close, and only then renames it over the target, keeping
// the target's permissions. On any failure the new file goes and the old one is whole.
// Every failure reads "PATH could not be written: REASON", PATH as the caller gave it.
class SafeFile final : public ByteSink {
public:
    explicit SafeFile(std::string path);
    ~SafeFile() override;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // After the first failure the bytes are dropped; commit reports it.
    void write(std::string_view bytes) override;
    // Makes the written bytes the file's content: nothing, or why the old file stays.
    std::optional<Failure> commit();
    // commit in two steps, for a SafeFileBatch that syncs many files at once between them:
    // the bytes written and the new file closed, not synced; then its rename over the target.
    std::optional<Failure> close();
    std::optional<Failure> takeName();
    // The first failure so far (the target refused, a write that failed), if any.
    const std::optional<Failure>& failure() const { return failure_; }
    const std::string& path() const { return path_; }
    const std::filesystem::path& target() const { return target_; }

private:
    void fail(std::string_view reason);
    void removeTemporary();

    std::string path_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    std::optional<Failure> failure_;
};

// Many files written as SafeFile writes one, with one sync for all of them: each file's
// bytes go to its new file beside the target at once (so memory holds one file at a time);
// commit syncs the file systems they are on, then renames each over its target. A write
// that fails leaves every target as it was; what is not committed is removed.
class SafeFileBatch {
public:
    std::optional<Failure> write(const std::string& path, const std::function<void(ByteSink&)>& produce);
    // Nothing, or why a file (and those after it) kept its old content.
    std::optional<Failure> commit();

private:
    std::vector<std::unique_ptr<SafeFile>> written_;  // closed, not yet renamed
};

// Writes path with what produce writes into the sink, as SafeFile does. produce does not
// run when the target is refused.
std::optional<Failure> WriteFileSafely(const std::string& path, const std::function<void(ByteSink&)>& produce);

// Writes all of bytes to the open file; false, with errno saying why, when a write fails.
bool WriteAll(int descriptor, std::string_view bytes);

// True when both paths name one existing file (through links, in any spelling).
bool NameTheSameFile(const std::string& one, const std::string& other);

// The refusal of an output that names one of a command's inputs, if it does: writing
// it would destroy what the output is made from.
std::optional<Failure> OutputOverInput(const std::string& output, const std::vector<std::string>& inputs);

}  // namespace quillbox::host
