#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillbox::testing {

// The text of a PDF file as pdftotext reads it (UTF-8, laid out as printed); empty when
// it cannot be read.
std::string PdfText(const std::string& pdfPath);

// The PDF's information as pdfinfo prints it ("Title:           ..." a line); empty when
// it cannot be read.
std::string PdfInfo(const std::string& pdfPath);

// The left edge, in points from the paper's left edge, of the first word of the PDF that
// is `word`, as pdftotext places it; nothing when there is none.
std::optional<double> PdfWordLeft(const std::string& pdfPath, const std::string& word);

// The width and height in points of each page of the PDF, in page order.
std::vector<std::pair<double, double>> PdfPageSizes(const std::string& pdfPath);

}  // namespace quillbox::testing
