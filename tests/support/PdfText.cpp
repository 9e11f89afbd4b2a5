#include "support/PdfText.h"

#include <array>
#include <cstdio>

namespace quillbox::testing {

std::string PdfText(const std::string& pdfPath) {
    std::string text;
    FILE* pipe = popen(("pdftotext -layout -enc UTF-8 '" + pdfPath + "' - 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return text;
    std::array<char, 4096> chunk;
    while (const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) text.append(chunk.data(), n);
    pclose(pipe);
    return text;
}

}  // namespace quillbox::testing
