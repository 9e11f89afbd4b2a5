#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::check {

struct GitAttributeLines {
    std::vector<std::string> lines;
    std::vector<std::string> unwritable;  // binary sources no line of git's can name, as given
};

// The lines that keep a VB project loadable from git: its text files checked out with
// CR LF and diffed and merged as text (also under a "* binary" line before them), its
// FRX-like files binary but diffed through "quillbox-cli frx textconv", and each of
// binarySources (paths relative to the repository's folder, "/" separated: sources
// saved in binary format) never converted.
GitAttributeLines VbGitAttributeLines(const std::vector<std::string>& binarySources);

// Whether path is a file that VbGitAttributeLines gives the text attribute, by its
// extension in any letter case: only these need a line of their own when binary.
bool TakesTextAttribute(std::string_view path);

struct ExtendedText {
    std::string text;
    std::size_t linesAdded = 0;
};

// existing with each of lines that it lacks appended (lines compared without blanks at
// their ends), each ending in CR LF when existing's lines do, else in LF; nothing when it
// has them all.
std::optional<ExtendedText> ExtendedGitAttributes(std::string_view existing, const std::vector<std::string>& lines);

}  // namespace quillbox::check
