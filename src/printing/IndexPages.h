#pragma once

#include "printing/ListingPage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::printing {

// An index entry: the procedure name, a tab, the file, a tab, the page in decimal.
std::string IndexEntry(std::string_view name, std::string_view file, std::int64_t page);

// Index order: the whole entry text without regard to letter case, then as it stands.
void SortIndexEntries(std::vector<std::string>& entries);

// The index, from the current position on: its title, the column heading (repeated at the
// top of every further page, whose header is "Index " and the title) and one line per
// entry; the footer of its last page.
void PrintIndex(ListingPage& page, const std::vector<std::string>& entries, std::string_view projectTitle);

}  // namespace quillbox::printing
