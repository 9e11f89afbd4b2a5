/*
 * Reads PDF files by running the command-line tools pdftotext and pdfinfo and catching what they
 * print. Whole text and information are returned as printed; word positions and page sizes are cut
 * out of the -bbox markup by plain string search.
 */
#include "support/PdfText.h"

#include <array>
#include <cstdio>
#include <string>

namespace quillbox::testing {

namespace {

// Error messages are dropped and the exit status is not looked at, so a failed command shows only
// as missing output.
std::string Output(const std::string& command) {
    std::string text;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return text;
    std::array<char, 4096> chunk;
    while (const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) text.append(chunk.data(), n);
    pclose(pipe);
    return text;
}

// The closing "-" sends the text to standard output, where Output picks it up, instead of into a
// file.
std::string PdfToText(const std::string& options, const std::string& pdfPath) {
    return Output("pdftotext " + options + " -enc UTF-8 '" + pdfPath + "' -");
}

}  // namespace

std::string PdfText(const std::string& pdfPath) { return PdfToText("-layout", pdfPath); }

std::string PdfInfo(const std::string& pdfPath) { return Output("pdfinfo -enc UTF-8 '" + pdfPath + "'"); }

std::optional<double> PdfWordLeft(const std::string& pdfPath, const std::string& word) {
    // -bbox writes each word as <word xMin="..." yMin="..." ...>WORD</word>.
    const std::string boxes = PdfToText("-bbox", pdfPath);
    // The ">" and the closing tag make the whole word match, so "Total" does not stop at
    // "SubTotal".
    const std::size_t end = boxes.find(">" + word + "</word>");
    if (end == std::string::npos) return std::nullopt;
    // Searching backwards from the match finds the nearest xMin, the one in that word's own tag.
    // The 6 below skips xMin=" and stod stops at the closing quote.
    const std::size_t start = boxes.rfind("xMin=\"", end);
    if (start == std::string::npos) return std::nullopt;
    return std::stod(boxes.substr(start + 6));
}

std::vector<std::pair<double, double>> PdfPageSizes(const std::string& pdfPath) {
    // -bbox writes each page as <page width="..." height="...">.
    const std::string boxes = PdfToText("-bbox", pdfPath);
    std::vector<std::pair<double, double>> sizes;
    const std::string width = "<page width=\"", height = "height=\"";
    // The height is looked for from the page's own tag onwards, so width="612" height="792" gives
    // the pair 612, 792.
    for (std::size_t at = boxes.find(width); at != std::string::npos; at = boxes.find(width, at + 1))
        sizes.emplace_back(std::stod(boxes.substr(at + width.size())),
                           std::stod(boxes.substr(boxes.find(height, at) + height.size())));
    return sizes;
}

}  // namespace quillbox::testing
