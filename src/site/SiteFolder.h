#pragma once

#include "base/Failure.h"
#include "host/local/SafeFile.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace quillbox::site {

// The marker file that says a folder holds a site QuillBox wrote: a line saying so, then
// the path of each file the site has, relative to the folder, one a line.
inline constexpr std::string_view kSiteMarker = ".quillbox-site";

// The folder a site is written into. Every file goes below it and nowhere else: a link
// found where a file or the pictures folder is to be written is removed, never followed.
class SiteFolder {
public:
    // The folder, made when it is missing; refused (nothing written) when it is not a
    // folder, or holds files and no marker. The marker is written at once.
    static std::variant<SiteFolder, Failure> Open(const std::string& folder);

    // Writes the file at a path relative to the folder ("index.html", "pictures/a.ico");
    // it takes its name, and an earlier file of that name keeps its content, until commit.
    std::optional<Failure> write(std::string_view relative, std::string_view bytes);
    // Gives the files their names, then removes the files the earlier site had and this one
    // has not (those its marker lists inside the folder; no other file) and the folders
    // they leave empty.
    std::optional<Failure> commit();

    const std::filesystem::path& path() const { return root_; }

private:
    explicit SiteFolder(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<Failure> makeFolderFor(const std::filesystem::path& file) const;
    void removeEarlierFiles() const;

    std::filesystem::path root_;
    host::SafeFileBatch written_;
    std::set<std::string> earlier_;  // the files of the site written before
    std::set<std::string> names_;    // the files of this one
};

}  // namespace quillbox::site
