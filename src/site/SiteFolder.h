#pragma once

#include "base/Failure.h"
#include "host/local/SafeFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quillbox::site {

// The marker file that says a folder holds a site QuillBox wrote.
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
    std::optional<Failure> commit() { return written_.commit(); }

    const std::filesystem::path& path() const { return root_; }

private:
    explicit SiteFolder(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<Failure> makeFolderFor(const std::filesystem::path& file) const;

    std::filesystem::path root_;
    host::SafeFileBatch written_;
};

}  // namespace quillbox::site
