/*
 * Loads a saved report for display, cutting one that is too large and naming the file that holds
 * the rest.
 */
#include "reports/ReportScreenText.h"

#include "base/Text.h"

namespace quillbox::reports {

std::optional<std::string> ReportScreenText(const host::FileSystem& files, const std::string& path,
                                            std::size_t limit) {
    // The extra byte tells a larger file from one of exactly limit bytes.
    std::optional<std::string> text = files.readStart(path, limit + 1);
    if (!text || text->size() <= limit) return text;
    text->resize(limit);
    const std::size_t lineEnd = text->rfind('\n');
    // With no line end within limit, only the note is shown.
    text->resize(lineEnd == std::string::npos ? 0 : lineEnd + 1);
    *text += "\r\n[The report goes on beyond this point: the whole of it is in " + path + "]" + std::string(text::kCrLf);
    return text;
}

}  // namespace quillbox::reports
