#pragma once

#include "base/Failure.h"
#include "host/local/FolderLock.h"
#include "host/local/RemovedOnInterrupt.h"
#include "host/local/SafeFile.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillbox::site {

// The marker file that says a folder holds a site QuillBox wrote: a line saying so, then
// the path of each file the site has, relative to the folder, one a line.
inline constexpr std::string_view kSiteMarker = ".quillbox-site";
// The hidden folder inside the site's folder that holds the pages of an export until it
// commits; one left there by a killed export is removed by the next.
inline constexpr std::string_view kSiteStaging = ".quillbox-site-staging";

// The folder a site is written into. Every file goes below it and nowhere else: a link
// found where a file or the pictures folder is to be written is removed, never followed.
// The folder is locked from Open to the end: two exports into it take turns.
class SiteFolder {
public:
    // The folder, made when it is missing, and locked (waiting up to patience for another
    // export into it); refused (nothing written) when it is not a folder, or holds files
    // and no marker (a staging folder left behind does not count).
    static std::variant<SiteFolder, Failure> Open(const std::string& folder,
                                                  std::chrono::milliseconds patience = host::FolderLock::kPatience);
    // Uncommitted, the pages go, and so do the folders Open made.
    ~SiteFolder();
    SiteFolder(SiteFolder&&) = default;
    SiteFolder& operator=(SiteFolder&&) = delete;

    // Writes the file at a path relative to the folder ("index.html", "pictures/a.ico");
    // it takes its name, and an earlier file of that name keeps its content, until commit.
    std::optional<Failure> write(std::string_view relative, std::string_view bytes);
    // Writes the marker, gives the files their names, then removes the files the earlier
    // site had and this one has not (those its marker lists inside the folder; no other
    // file) and the folders they leave empty.
    std::optional<Failure> commit();

    const std::filesystem::path& path() const { return root_; }

private:
    SiteFolder(std::filesystem::path root, host::FolderLock lock) : root_(std::move(root)), lock_(std::move(lock)) {}
    std::optional<Failure> makeFolderFor(const std::filesystem::path& file) const;
    std::optional<Failure> prepareTargets() const;
    void removeEarlierFiles() const;

    std::filesystem::path root_;
    host::FolderLock lock_;  // first made, last let go: held while what is left is removed
    std::vector<std::filesystem::path> made_;  // the folders Open made, the deepest first
    std::vector<std::unique_ptr<host::RemovedOnInterrupt>> madeOnInterrupt_;
    std::unique_ptr<host::SafeFileBatch> written_;
    std::set<std::string> earlier_;  // the files of the site written before
    std::set<std::string> names_;    // the files of this one
};

}  // namespace quillbox::site
