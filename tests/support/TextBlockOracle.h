#pragma once

#include "printing/ListingPage.h"

#include <string_view>

namespace quillbox::testing {

// The text block laid out as the character walk does it: the line measured after every
// character added, the break found by stepping back one character at a time.
void PrintTextBlockByCharacters(printing::ListingPage& page, std::string_view text, double y, double x);

}  // namespace quillbox::testing
