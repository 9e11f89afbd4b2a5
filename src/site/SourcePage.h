#pragma once

#include "site/CodeDecoder.h"
#include "site/SiteFrame.h"
#include "site/SiteMap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::site {

// A picture of the page's FRX file, as written beside the pages.
struct ShownPicture {
    std::string caption;  // "Icon 1 (ICO, 766 bytes)"
    std::string file;     // relative to the pages; empty when the picture cannot be shown
    bool image = false;   // a file a browser shows as an image
    std::uint64_t offset = 0;  // of its record in the FRX file, as the form description gives it
};

// A kind of source file by its extension; the last, of no extension, is any other.
struct SourceKind {
    std::string_view extension;  // ".frm"
    std::string_view name;       // "Form"
    std::string_view plural;     // "Forms"
};
std::span<const SourceKind> SourceKinds();

// What a source file is, by its extension: "Form", "Module", "Class" ... "Source".
std::string_view KindOfSource(std::string_view fileName);

// The page of one source file: its summary, the control tree of its form description,
// its pictures, and each row with its anchor, advice, references and numbered code, its
// names linked where links (the file's, in file order) say. fileBytes is the file as it
// is on disk (empty when it could not be read again).
std::string SourcePageHtml(const project::Project& project, const SiteMap& map, std::size_t page,
                           std::span<const CodeLink> links, std::string_view fileBytes, const CodeDecoder& decoder,
                           const std::vector<ShownPicture>& pictures, const SiteFrame& frame);

// The number of lines of a file's bytes.
std::size_t LineCount(std::string_view bytes);

}  // namespace quillbox::site
