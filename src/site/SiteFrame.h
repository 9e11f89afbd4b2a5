#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quillbox::site {

// What every page of a site shares around its content: the head (the project's language,
// a viewport for phones), the side bar with the search box and the tree of the project's
// files (filled from the file list by the page script), the breadcrumbs and the links to
// the project's pages.
class SiteFrame {
public:
    // project is the project's title as UTF-8; language its language code ("en", "ja").
    SiteFrame(std::string project, std::string_view language) : project_(std::move(project)), language_(language) {}

    const std::string& project() const { return project_; }

    // The start of a page up to and with its heading, in UTF-8, escaped here. Its title is
    // "TITLE - PROJECT" (the project's alone when title is empty); crumbs are the parts after
    // the project's in the breadcrumbs, each [text, href] (an empty href: no link).
    struct Crumb {
        std::string_view text;
        std::string_view href;
    };
    std::string pageStart(std::string_view title, std::string_view heading, std::initializer_list<Crumb> crumbs) const;
    // The end of a page, after its content.
    static std::string_view PageEnd();

private:
    std::string project_;
    std::string language_;
};

}  // namespace quillbox::site
