#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::check {

// The lines that keep a VB project loadable from git: its text files checked out with
// CR LF, its FRX-like files binary but diffed through "quillbox-cli frx textconv", and
// each of binarySources (paths relative to the repository's folder, "/" separated:
// VB3 sources saved in binary format) never converted.
std::vector<std::string> VbGitAttributeLines(const std::vector<std::string>& binarySources);

struct ExtendedText {
    std::string text;
    std::size_t linesAdded = 0;
};

// existing with each of lines that it lacks appended (lines compared without blanks at
// their ends), or nothing when it has them all.
std::optional<ExtendedText> ExtendedGitAttributes(std::string_view existing, const std::vector<std::string>& lines);

}  // namespace quillbox::check
