/*
 * Produces the attribute lines a VB project needs and merges them into an existing text.
 * VbGitAttributeLines makes the list; ExtendedGitAttributes compares it with the set from
 * TrimmedLines and appends what is lacking, leaving the existing lines as they are.
 */
#include "check/GitAttributes.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <set>

namespace quillbox::check {

namespace {

constexpr std::array<std::string_view, 11> kTextExtensions{"vbp", "vbg", "vbw", "mak", "frm", "bas", "cls", "ctl", "dob", "pag", "dsr"};
constexpr std::array<std::string_view, 5> kFrxExtensions{"frx", "ctx", "dox", "pgx", "dsx"};

// "*.[fF][rR][mM]": git compares patterns by letter case, VB files come in any.
std::string AnyCasePattern(std::string_view extension) {
    std::string pattern = "*.";
    for (char c : extension) pattern += std::string("[") + c + text::UpperAscii(std::string(1, c)) + "]";
    return pattern;
}

// A path as a pattern anchored at the folder; characters a pattern cannot hold match any one.
std::string PathPattern(std::string_view path) {
    // A path "my form.frm" becomes "/my?form.frm", since a blank would end the pattern in an
    // attributes line.
    std::string pattern = "/" + std::string(path);
    std::replace_if(pattern.begin(), pattern.end(), [](char c) { return c == ' ' || c == '\t' || c == '"'; }, '?');
    return pattern;
}

std::set<std::string, std::less<>> TrimmedLines(std::string_view text) {
    std::set<std::string, std::less<>> lines;
    // When no LF is left, end is the text's size, so at passes it and the loop stops. An empty
    // text still yields one empty line.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace(text::TrimBlanks(line));
        at = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> VbGitAttributeLines(const std::vector<std::string>& binarySources) {
    std::vector<std::string> lines;
    for (std::string_view extension : kTextExtensions) lines.push_back(AnyCasePattern(extension) + " text eol=crlf");
    for (std::string_view extension : kFrxExtensions) lines.push_back(AnyCasePattern(extension) + " -text -merge diff=quillbox-frx");
    // These must follow the extension patterns: in git the last matching line decides an
    // attribute, so -text here overrides the "text" that a pattern such as the one for frm sets.
    for (const std::string& path : binarySources) lines.push_back(PathPattern(path) + " -text");
    return lines;
}

std::optional<ExtendedText> ExtendedGitAttributes(std::string_view existing, const std::vector<std::string>& lines) {
    std::set<std::string, std::less<>> present = TrimmedLines(existing);
    ExtendedText extended{std::string(existing), 0};
    // Without this LF the first added line would run on from the last existing one.
    if (!extended.text.empty() && extended.text.back() != '\n') extended.text += '\n';
    // insert both tests and records, so a line that occurs twice in lines is added once.
    for (const std::string& line : lines)
        if (present.insert(line).second) extended.text += line + "\n", ++extended.linesAdded;
    // Judged by the count, not the text: a final LF added above is no change worth returning by
    // itself.
    if (extended.linesAdded == 0) return std::nullopt;
    return extended;
}

}  // namespace quillbox::check
