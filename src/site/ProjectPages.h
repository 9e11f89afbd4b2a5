#pragma once

#include "site/CodeDecoder.h"
#include "site/SiteFrame.h"
#include "site/SiteInputs.h"
#include "site/SiteMap.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::site {

// What the start page tells of each source page besides the map.
struct PageFacts {
    std::size_t lines = 0;
};

// The pages of the whole project; texts of the project are decoded with decoder.
class ProjectPages {
public:
    ProjectPages(const project::Project& project, const SiteMap& map, const CodeDecoder& decoder, const SiteFrame& frame)
        : project_(project), map_(map), decoder_(decoder), frame_(frame) {}

    // The project's title as UTF-8: its Title, else its file's name.
    static std::string TitleOf(const project::Project& project, const CodeDecoder& decoder);

    // index.html: the project information, the files, the advice summary; for a group first
    // its projects, each with its files.
    std::string startPage(const std::vector<PageFacts>& facts, const std::string& orphanText) const;
    // procedures.html: every procedure, sorted as the printed index is.
    std::string procedureIndex() const;
    // advice.html: every removable item, linked to its mark, and the orphan graphics.
    std::string advicePage(const std::string& orphanText) const;
    // search-index.js: the JSON array of every name the search finds, each as
    // [name, what, file, link], a local variable's as [name, what, file, link, procedure],
    // given to the search script as QUILLBOX_INDEX.
    std::string searchIndex(const CounselNames& counsel) const;
    // files.js: the tree of the side bar, given to the page script as QUILLBOX_FILES: the
    // kinds of files, each as [kind, [[file, page], ...]], in the order the start page lists them.
    std::string fileList() const;

private:
    std::string text(std::string_view bytes) const;
    std::string link(const std::string& href, std::string_view bytes) const;
    std::string rowLink(project::RowNumber row, std::string_view bytes) const;
    std::string orphanList(const std::string& orphanText) const;
    std::string projectList() const;

    const project::Project& project_;
    const SiteMap& map_;
    const CodeDecoder& decoder_;
    const SiteFrame& frame_;
};

}  // namespace quillbox::site
