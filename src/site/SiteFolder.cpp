#include "site/SiteFolder.h"

#include <algorithm>
#include <fstream>

namespace quillbox::site {

namespace {

namespace fs = std::filesystem;

bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

bool HoldsMarker(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(folder / kSiteMarker, error));
}

bool IsEmptyFolder(const fs::path& folder) {
    std::error_code error;
    return fs::directory_iterator(folder, error) == fs::directory_iterator();
}

constexpr std::string_view kMarkerLine = "A site QuillBox wrote.\n";

// The path as the marker lists it: relative to the folder, in its plainest spelling.
std::string MarkerName(std::string_view relative) { return fs::path(relative).lexically_normal().generic_string(); }

// The files the marker lists, those that lie inside the folder.
std::set<std::string> ListedFiles(const fs::path& folder) {
    std::set<std::string> files;
    std::ifstream marker(folder / kSiteMarker);
    std::string line;
    std::getline(marker, line);
    while (std::getline(marker, line)) {
        const fs::path file = fs::path(line).lexically_normal();
        const bool inside = !line.empty() && file.is_relative() && file != "." &&
                            std::none_of(file.begin(), file.end(), [](const fs::path& part) { return part == ".."; });
        if (inside) files.insert(file.generic_string());
    }
    return files;
}

// Whether a folder between the site's folder and the file is a link.
bool PassesALink(const fs::path& root, const fs::path& relative) {
    for (fs::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path())
        if (IsLink(root / folder)) return true;
    return false;
}

std::optional<Failure> Refused(const std::string& folder, std::string_view why) {
    return Failure{"The site is not written into " + folder + ": " + std::string(why) + "."};
}

std::optional<Failure> UsableFolder(const std::string& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) {
        if (fs::create_directories(folder, error); error) return Refused(folder, error.message());
        return std::nullopt;
    }
    if (!fs::is_directory(status)) return Refused(folder, "it is not a folder");
    if (!IsEmptyFolder(folder) && !HoldsMarker(folder))
        return Refused(folder, "the folder holds other files and no site QuillBox wrote");
    return std::nullopt;
}

}  // namespace

std::variant<SiteFolder, Failure> SiteFolder::Open(const std::string& folder) {
    if (std::optional<Failure> refused = UsableFolder(folder)) return *refused;
    SiteFolder site{fs::path(folder)};
    site.earlier_ = ListedFiles(site.root_);
    // First, so that a folder the site went into has its marker whatever fails later.
    if (std::optional<Failure> failure = site.write(kSiteMarker, kMarkerLine)) return *failure;
    return site;
}

std::optional<Failure> SiteFolder::commit() {
    std::string marker(kMarkerLine);
    for (const std::string& name : names_) marker += name + "\n";
    if (std::optional<Failure> failure = write(kSiteMarker, marker)) return failure;
    if (std::optional<Failure> failure = written_.commit()) return failure;
    removeEarlierFiles();
    return std::nullopt;
}

void SiteFolder::removeEarlierFiles() const {
    for (const std::string& name : earlier_) {
        const fs::path relative(name);
        if (names_.contains(name) || PassesALink(root_, relative)) continue;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(root_ / relative, error);
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
        fs::remove(root_ / relative, error);
        // An emptied folder goes too; one that holds anything stays.
        for (fs::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path())
            if (!fs::remove(root_ / folder, error)) break;
    }
}

std::optional<Failure> SiteFolder::makeFolderFor(const fs::path& file) const {
    const fs::path folder = file.parent_path();
    if (folder == root_) return std::nullopt;
    std::error_code error;
    if (IsLink(folder)) fs::remove(folder, error);
    if (fs::is_directory(fs::symlink_status(folder, error))) return std::nullopt;
    if (fs::create_directory(folder, error); error) return Failure{folder.string() + " could not be made: " + error.message()};
    return std::nullopt;
}

std::optional<Failure> SiteFolder::write(std::string_view relative, std::string_view bytes) {
    const fs::path file = root_ / relative;
    if (std::optional<Failure> failure = makeFolderFor(file)) return failure;
    std::error_code error;
    if (IsLink(file) && !fs::remove(file, error)) return Failure{file.string() + " is a link that could not be removed"};
    if (relative != kSiteMarker) names_.insert(MarkerName(relative));
    return written_.write(file.string(), [bytes](ByteSink& sink) { sink.write(bytes); });
}

}  // namespace quillbox::site
