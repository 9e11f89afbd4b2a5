#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::host {

// The text of an INI file as the settings keep it: "[Section]" lines, "Key=Value" lines
// under them, anything else (remarks, blank lines) kept as it is. Sections and keys are
// found ignoring letter case; values are taken as they stand, without escapes.
class IniText {
public:
    IniText() = default;
    explicit IniText(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Sets the value, the section and the key taking the spelling given here. A value
    // cannot hold a line break: each CR or LF in it becomes a blank.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // The file's text, lines ending in LF.
    std::string text() const;

private:
    struct Line {
        std::string text;      // the whole line, for lines that are neither section nor entry
        std::string name;      // the section's name or the entry's key
        std::string value;     // the entry's value
        enum Kind { Other, Section, Entry } kind = Other;
    };
    using Lines = std::vector<Line>;

    // The section's heading line, or lines_.end().
    Lines::const_iterator findSection(std::string_view section) const;
    // The end of the section that starts at heading: the next heading or lines_.end().
    Lines::const_iterator sectionEnd(Lines::const_iterator heading) const;
    Lines::const_iterator findEntry(Lines::const_iterator heading, std::string_view key) const;

    Lines lines_;
};

}  // namespace quillbox::host
