#include "site/SiteFolder.h"

#include <algorithm>
#include <fstream>

namespace quillbox::site {

namespace {

namespace fs = std::filesystem;

// symlink_status looks at the link itself, where status would follow it to its target.
bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

// A link that bears the marker's name does not count as a marker.
bool HoldsMarker(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(folder / kSiteMarker, error));
}

// Empty but for a staging folder an earlier export left.
bool IsEmptyFolder(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename() != kSiteStaging) return false;
    return true;
}

// Stands first in the marker; ListedFiles reads past this line without comparing it.
constexpr std::string_view kMarkerLine = "A site QuillBox wrote.\n";

// The path as the marker lists it: relative to the folder, in its plainest spelling.
std::string MarkerName(std::string_view relative) { return fs::path(relative).lexically_normal().generic_string(); }

// The files the marker lists, those that lie inside the folder.
std::set<std::string> ListedFiles(const fs::path& folder) {
    std::set<std::string> files;
    // If there is no marker, the reads fail and the set stays empty.
    std::ifstream marker(folder / kSiteMarker);
    std::string line;
    std::getline(marker, line);
    while (std::getline(marker, line)) {
        // "a/../b.html" becomes "b.html" and is kept, while "../b.html" keeps its ".." and is
        // dropped. Absolute paths, empty lines and the folder itself are dropped too, so the later
        // removal is given names below the folder.
        const fs::path file = fs::path(line).lexically_normal();
        const bool inside = !line.empty() && file.is_relative() && file != "." &&
                            std::none_of(file.begin(), file.end(), [](const fs::path& part) { return part == ".."; });
        if (inside) files.insert(file.generic_string());
    }
    return files;
}

// Whether a folder between the site's folder and the file is a link.
bool PassesALink(const fs::path& root, const fs::path& relative) {
    // For "a/b/c.html" this tests "a/b", then "a", and stops at the empty path; the site's folder
    // itself is not tested.
    for (fs::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path())
        if (IsLink(root / folder)) return true;
    return false;
}

std::optional<Failure> Refused(const std::string& folder, std::string_view why) {
    return Failure{"The site is not written into " + folder + ": " + std::string(why) + "."};
}

// Makes the folder and those above it that are missing; the ones made, the deepest first.
std::variant<std::vector<fs::path>, Failure> MakeMissing(const std::string& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path at = fs::path(folder).lexically_normal(); !at.empty() && !fs::exists(fs::symlink_status(at, error));
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    std::vector<fs::path> made;
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (fs::create_directory(*at, error)) made.insert(made.begin(), *at);
        if (error) {
            const std::string why = error.message();
            for (const fs::path& emptied : made) fs::remove(emptied, error);
            return *Refused(folder, why);
        }
    }
    return made;
}

std::optional<Failure> UsableFolder(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(fs::status(folder, error))) return Refused(folder, "it is not a folder");
    if (!IsEmptyFolder(folder) && !HoldsMarker(folder))
        return Refused(folder, "the folder holds other files and no site QuillBox wrote");
    return std::nullopt;
}

// The folder, made where missing, and its lock; made holds the folders made.
std::variant<host::FolderLock, Failure> LockedFolder(const std::string& folder, std::chrono::milliseconds patience,
                                                     std::vector<fs::path>& made) {
    // An export before this one that made the folder removes it again when it fails.
    for (int attempt = 0;; ++attempt) {
        auto making = MakeMissing(folder);
        if (const Failure* failure = std::get_if<Failure>(&making)) return *failure;
        made = std::get<std::vector<fs::path>>(std::move(making));
        // What the folder holds is judged under the lock only: an export that holds it may be
        // halfway through moving its pages in.
        std::error_code status;
        if (!fs::is_directory(fs::status(folder, status))) return *Refused(folder, "it is not a folder");
        auto lock = host::FolderLock::Take(folder, patience);
        std::error_code error;
        if (std::holds_alternative<host::FolderLock>(lock) || attempt == 2 || fs::exists(folder, error)) return lock;
    }
}

}  // namespace

std::variant<SiteFolder, Failure> SiteFolder::Open(const std::string& folder, std::chrono::milliseconds patience) {
    std::vector<fs::path> made;
    auto lock = LockedFolder(folder, patience, made);
    if (const Failure* failure = std::get_if<Failure>(&lock)) {
        std::error_code error;
        for (const fs::path& emptied : made) fs::remove(emptied, error);
        return *failure;
    }
    SiteFolder site{fs::path(folder), std::get<host::FolderLock>(std::move(lock))};
    site.made_ = std::move(made);
    for (const fs::path& emptied : site.made_)
        site.madeOnInterrupt_.push_back(
            std::make_unique<host::RemovedOnInterrupt>(emptied.string(), host::RemovedOnInterrupt::Kind::EmptyFolder));
    // Checked again under the lock: the export it waited for may have filled the folder.
    if (std::optional<Failure> refused = UsableFolder(folder)) return *refused;
    host::SafeFileBatch::RemoveStaging(site.root_ / kSiteStaging);
    site.written_ = std::make_unique<host::SafeFileBatch>(site.root_ / kSiteStaging);
    if (const std::optional<Failure>& failure = site.written_->failure()) return *failure;
    site.earlier_ = ListedFiles(site.root_);
    return site;
}

SiteFolder::~SiteFolder() {
    written_.reset();
    std::error_code error;
    for (const fs::path& emptied : made_) fs::remove(emptied, error);  // only when empty
}

std::optional<Failure> SiteFolder::commit() {
    std::string marker(kMarkerLine);
    for (const std::string& name : names_) marker += name + "\n";
    if (std::optional<Failure> failure = write(kSiteMarker, marker)) return failure;
    if (std::optional<Failure> failure = prepareTargets()) return failure;
    if (std::optional<Failure> failure = written_->commit()) return failure;
    made_.clear();
    madeOnInterrupt_.clear();
    removeEarlierFiles();
    return std::nullopt;
}

// The folders of the files made and the links where they go removed, only now: an export
// that does not commit leaves the site's folder as it found it.
std::optional<Failure> SiteFolder::prepareTargets() const {
    for (const std::string& name : names_) {
        const fs::path file = root_ / name;
        if (std::optional<Failure> failure = makeFolderFor(file)) return failure;
        std::error_code error;
        if (IsLink(file) && !fs::remove(file, error)) return Failure{file.string() + " is a link that could not be removed"};
    }
    std::error_code error;
    if (IsLink(root_ / kSiteMarker)) fs::remove(root_ / kSiteMarker, error);
    return std::nullopt;
}

void SiteFolder::removeEarlierFiles() const {
    for (const std::string& name : earlier_) {
        const fs::path relative(name);
        // A file written again stays, and so does one reached through a linked folder, since it
        // may lie outside the site.
        if (names_.contains(name) || PassesALink(root_, relative)) continue;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(root_ / relative, error);
        // Folders and names that no longer exist are passed over; a link is removed itself, its
        // target untouched.
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
        fs::remove(root_ / relative, error);
        // An emptied folder goes too; one that holds anything stays.
        for (fs::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path())
            if (!fs::remove(root_ / folder, error)) break;
    }
}

// Makes the last folder of the path alone, so the folder above it must exist already.
std::optional<Failure> SiteFolder::makeFolderFor(const fs::path& file) const {
    const fs::path folder = file.parent_path();
    if (folder == root_) return std::nullopt;
    std::error_code error;
    // A link in the folder's place gives way to a real folder, so the file does not land in the
    // link's target.
    if (IsLink(folder)) fs::remove(folder, error);
    if (fs::is_directory(fs::symlink_status(folder, error))) return std::nullopt;
    if (fs::create_directory(folder, error); error) return Failure{folder.string() + " could not be made: " + error.message()};
    return std::nullopt;
}

std::optional<Failure> SiteFolder::write(std::string_view relative, std::string_view bytes) {
    if (relative != kSiteMarker) names_.insert(MarkerName(relative));
    return written_->write((root_ / relative).string(), [bytes](ByteSink& sink) { sink.write(bytes); });
}

}  // namespace quillbox::site
