#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillbox::testing {

// Reads every page of a site folder as a browser would follow it and returns one line per
// fault: a link or picture to a file that is not in the folder, a #fragment that is no id
// of its page, a link that leaves the folder or the machine, an id given twice on a page.
// The hrefs of the search index and of the file tree's list count as links of the start page.
std::vector<std::string> BrokenLinks(const std::filesystem::path& site);

// The ids of one page.
std::vector<std::string> IdsOf(const std::string& html);

}  // namespace quillbox::testing
