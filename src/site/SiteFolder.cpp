#include "site/SiteFolder.h"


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
    if (std::optional<Failure> failure = site.write(kSiteMarker, "A site QuillBox wrote.\n")) return *failure;
    return std::move(site);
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
    return written_.write(file.string(), [bytes](ByteSink& sink) { sink.write(bytes); });
}

}  // namespace quillbox::site
