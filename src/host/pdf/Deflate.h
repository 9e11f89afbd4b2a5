#pragma once

#include <string>
#include <string_view>

namespace quillbox::host::pdf {

// Appends the data compressed as a zlib stream (what a PDF's FlateDecode reads), at the
// low level that keeps up with the pages; the compressor is made once per thread.
void AppendDeflated(std::string& out, std::string_view data);

}  // namespace quillbox::host::pdf
