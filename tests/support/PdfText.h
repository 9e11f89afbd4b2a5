#pragma once

#include <string>

namespace quillbox::testing {

// The text of a PDF file as pdftotext reads it (UTF-8, laid out as printed); empty when
// it cannot be read.
std::string PdfText(const std::string& pdfPath);

}  // namespace quillbox::testing
