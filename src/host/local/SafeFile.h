#pragma once

#include "base/ByteSink.h"
#include "base/Failure.h"
#include "host/local/RemovedOnInterrupt.h"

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
// not write. The bytes go to a new file without a name in the target's folder (so that a
// killed process leaves nothing behind), or where the file system has no such files to a
// hidden one beside the target that an interrupt removes; commit flushes and syncs it,
// checks every write and the close, and only then gives it a name and renames it over the
// target, keeping the target's permissions. On any failure the new file goes and the old
// one is whole. Every failure reads "PATH could not be written: REASON", PATH as the
// caller gave it.
class SafeFile final : public ByteSink {
public:
    // How the new file is made: Unnamed falls back to Named where it cannot be.
    enum class Temporary { Unnamed, Named };

    explicit SafeFile(std::string path, Temporary temporary = Temporary::Unnamed);
    ~SafeFile() override;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // After the first failure the bytes are dropped; commit reports it.
    void write(std::string_view bytes) override;
    // Makes the written bytes the file's content: nothing, or why the old file stays.
    std::optional<Failure> commit();
    // The first failure so far (the target refused, a write that failed), if any.
    const std::optional<Failure>& failure() const { return failure_; }
    const std::string& path() const { return path_; }
    const std::filesystem::path& target() const { return target_; }

private:
    void fail(std::string_view reason);
    void openNamed();
    void giveName();
    void removeTemporary();

    std::string path_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;  // the new file's name, once it has one
    std::unique_ptr<RemovedOnInterrupt> named_;  // while it has one
    int descriptor_ = -1;
    std::optional<Failure> failure_;
};

// Many files written as SafeFile writes one, with one sync for all of them: each file's
// bytes go at once into a file of a staging folder of the batch's own (so memory holds one
// file at a time, and no file stays open), which an interrupt removes; commit checks every
// target as SafeFile does, syncs the file system, then renames each file over its target.
// A write that fails leaves every target as it was; what is not committed is removed, and
// the staging folder with it. The staging folder is on the targets' file system and holds
// nothing else; a folder of that name left by a killed process goes with RemoveStaging.
class SafeFileBatch {
public:
    explicit SafeFileBatch(std::filesystem::path staging);
    ~SafeFileBatch();
    SafeFileBatch(const SafeFileBatch&) = delete;
    SafeFileBatch& operator=(const SafeFileBatch&) = delete;

    // The first failure (the staging folder not made, a write, a target refused), if any:
    // every later write and the commit return it.
    const std::optional<Failure>& failure() const { return failure_; }
    std::optional<Failure> write(const std::string& path, const std::function<void(ByteSink&)>& produce);
    // Nothing, or why a file (and those after it) kept its old content.
    std::optional<Failure> commit();

    // Removes a staging folder and its files; a link of that name goes, never followed.
    static void RemoveStaging(const std::filesystem::path& staging);

private:
    struct Staged {
        std::filesystem::path file;
        std::string target;  // as the caller gave it
    };

    std::filesystem::path staging_;
    std::unique_ptr<RemovedOnInterrupt> removed_;
    std::vector<Staged> staged_;
    std::optional<Failure> failure_;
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
