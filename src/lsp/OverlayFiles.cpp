/*
 * Reads look for the client's text first and go to the disk when there is none. readFile and
 * exists share textOf for this, which also finds a text through another spelling of its path,
 * while the size and name lookups match only the path as given.
 */
#include "lsp/OverlayFiles.h"

namespace quillbox::lsp {

namespace {

constexpr std::string_view kNoWrites = "the language server writes no file";

}  // namespace

const std::string* OverlayFiles::textOf(std::string_view path) const {
    // With no document open, the disk is not asked for a name.
    if (texts_.empty()) return nullptr;
    if (const auto exact = texts_.find(path); exact != texts_.end()) return &exact->second;
    // The texts are keyed by the name on disk, so a path spelled otherwise is tried again under
    // that name.
    const std::optional<std::string> onDisk = disk_.nameOnDisk(path);
    if (!onDisk) return nullptr;
    const auto found = texts_.find(*onDisk);
    return found == texts_.end() ? nullptr : &found->second;
}

std::optional<std::string> OverlayFiles::readFile(std::string_view path) const {
    if (const std::string* text = textOf(path)) return *text;
    return disk_.readFile(path);
}

bool OverlayFiles::exists(std::string_view path) const {
    return textOf(path) != nullptr || disk_.exists(path);
}

std::optional<std::uint64_t> OverlayFiles::exactRegularFileSize(std::string_view path) const {
    if (const auto exact = texts_.find(path); exact != texts_.end()) return exact->second.size();
    return disk_.exactRegularFileSize(path);
}

std::optional<std::string> OverlayFiles::nameOnDisk(std::string_view path) const {
    // An open document's path is its own answer, whether or not the disk has such a file.
    if (texts_.contains(path)) return std::string(path);
    return disk_.nameOnDisk(path);
}

std::optional<Failure> OverlayFiles::writeFileFrom(std::string_view path, const std::function<void(ByteSink&)>&) {
    return host::CouldNotWrite(path, kNoWrites);
}

std::optional<Failure> OverlayFiles::writeAt(std::string_view path, std::uint64_t, std::string_view) {
    return host::CouldNotWrite(path, kNoWrites);
}

std::optional<Failure> OverlayFiles::createFolder(std::string_view path) {
    return host::CouldNotWrite(path, kNoWrites);
}

}  // namespace quillbox::lsp
