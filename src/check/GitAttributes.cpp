#include "check/GitAttributes.h"

#include "base/Text.h"
#include "check/LineEnds.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

namespace quillbox::check {

namespace {

constexpr std::array<std::string_view, 11> kTextExtensions{"vbp", "vbg", "vbw", "mak", "frm", "bas", "cls", "ctl", "dob", "pag", "dsr"};
constexpr std::array<std::string_view, 5> kFrxExtensions{"frx", "ctx", "dox", "pgx", "dsx"};

// Git ignores a line of 2,048 bytes or more (without its LF); one byte is kept for a CR.
constexpr std::size_t kLongestLine = 2046;

// "*.[fF][rR][mM]": git compares patterns by letter case, VB files come in any.
std::string AnyCasePattern(std::string_view extension) {
    std::string pattern = "*.";
    for (char c : extension) pattern += std::string("[") + c + text::UpperAscii(std::string(1, c)) + "]";
    return pattern;
}

// The path as a pattern anchored at the folder that matches it alone: git's wildcards
// and its escape character stand for themselves behind a backslash. The leading "/" also
// keeps a name from reading as a comment ("#"), a negation ("!") or a macro ("[attr]").
std::string WildcardsEscaped(std::string_view path) {
    std::string pattern = "/";
    for (char c : path) {
        if (c == '*' || c == '?' || c == '[' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

bool NeedsQuotes(std::string_view pattern) {
    return std::any_of(pattern.begin(), pattern.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == ' ' || c == '"';
    });
}

// A pattern that holds a blank, a quote or a control character in git's C-style quotes,
// in which a backslash is doubled too.
std::string Quoted(std::string_view pattern) {
    std::string quoted = "\"";
    for (char c : pattern) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') quoted += std::string("\\") + c;
        else if (c == '\n') quoted += "\\n";
        else if (c == '\t') quoted += "\\t";
        else if (c == '\r') quoted += "\\r";
        else if (byte < 0x20 || byte == 0x7F) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", byte);
            quoted += octal;
        } else quoted += c;
    }
    return quoted + "\"";
}

std::string PathPattern(std::string_view path) {
    const std::string pattern = WildcardsEscaped(path);
    return NeedsQuotes(pattern) ? Quoted(pattern) : pattern;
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

GitAttributeLines VbGitAttributeLines(const std::vector<std::string>& binarySources) {
    GitAttributeLines made;
    for (std::string_view extension : kTextExtensions) made.lines.push_back(AnyCasePattern(extension) + " text eol=crlf diff merge");
    for (std::string_view extension : kFrxExtensions)
        made.lines.push_back(AnyCasePattern(extension) + " -text -merge diff=quillbox-frx");
    for (const std::string& path : binarySources) {
        std::string line = PathPattern(path) + " -text";
        if (line.size() > kLongestLine) made.unwritable.push_back(path);
        else made.lines.push_back(std::move(line));
    }
    return made;
}

bool TakesTextAttribute(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return false;
    const std::string extension = text::LowerAscii(path.substr(dot + 1));
    return std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) != kTextExtensions.end();
}

std::optional<ExtendedText> ExtendedGitAttributes(std::string_view existing, const std::vector<std::string>& lines) {
    std::set<std::string, std::less<>> present = TrimmedLines(existing);
    const bool crLf = existing.find('\n') != std::string_view::npos && LineEndsOf(existing) == LineEnds::CrLf;
    const std::string_view end = crLf ? "\r\n" : "\n";
    ExtendedText extended{std::string(existing), 0};
    if (!extended.text.empty() && extended.text.back() != '\n') extended.text += end;
    for (const std::string& line : lines)
        if (present.insert(line).second) extended.text += line + std::string(end), ++extended.linesAdded;
    if (extended.linesAdded == 0) return std::nullopt;
    return extended;
}

}  // namespace quillbox::check
