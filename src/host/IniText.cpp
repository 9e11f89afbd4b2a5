/*
 * Parses INI text into a flat list of lines and edits that list, so that comments, blank lines and
 * the order survive. The constructor sorts each line into section, entry or other. Both value and
 * set find the heading first, then search only up to the next heading. text writes the list back
 * with LF after each line, whatever line ends were read.
 */
#include "host/IniText.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::host {

namespace {

// A line break inside a value would split it into two lines when the text is parsed again. Each CR
// and LF becomes its own space, so a CR LF pair gives two.
std::string WithoutLineBreaks(std::string_view value) {
    std::string result(value);
    std::replace_if(result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return result;
}

}  // namespace

IniText::IniText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string_view trimmed = text::TrimBlanks(line);
        const std::size_t equals = line.find('=');
        // Headings are tested first, so "[a=b]" is a section and not an entry. An entry splits at
        // its first "=": "a=b=c" has the name "a" and the value "b=c".
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            lines_.push_back({{}, std::string(text::TrimBlanks(trimmed.substr(1, trimmed.size() - 2))), {}, Line::Section});
        } else if (equals != std::string_view::npos && !trimmed.starts_with(';') && !trimmed.starts_with('#')) {
            lines_.push_back({{}, std::string(text::TrimBlanks(line.substr(0, equals))),
                              std::string(text::TrimBlanks(line.substr(equals + 1))), Line::Entry});
        } else {
            lines_.push_back({std::string(line), {}, {}, Line::Other});
        }
    }
}

// With duplicate headings the first one wins; entries under a later one of the same name are not
// found.
IniText::Lines::const_iterator IniText::findSection(std::string_view section) const {
    return std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.kind == Line::Section && text::EqualsIgnoringCase(line.name, section);
    });
}

IniText::Lines::const_iterator IniText::sectionEnd(Lines::const_iterator heading) const {
    return std::find_if(std::next(heading), lines_.end(), [](const Line& line) { return line.kind == Line::Section; });
}

// Gives lines_.end() for a missing key, not the section's end, so callers compare with one value
// only.
IniText::Lines::const_iterator IniText::findEntry(Lines::const_iterator heading, std::string_view key) const {
    const auto end = sectionEnd(heading);
    const auto found = std::find_if(std::next(heading), end, [&](const Line& line) {
        return line.kind == Line::Entry && text::EqualsIgnoringCase(line.name, key);
    });
    return found == end ? lines_.end() : found;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    const auto heading = findSection(section);
    if (heading == lines_.end()) return std::nullopt;
    const auto entry = findEntry(heading, key);
    if (entry == lines_.end()) return std::nullopt;
    return entry->value;
}

void IniText::set(std::string_view section, std::string_view key, std::string_view value) {
    Line entry{{}, std::string(key), WithoutLineBreaks(value), Line::Entry};
    auto heading = findSection(section);
    if (heading == lines_.end()) {
        lines_.push_back({{}, std::string(section), {}, Line::Section});
        lines_.push_back(std::move(entry));
        return;
    }
    const auto index = heading - lines_.begin();
    // The heading takes the caller's spelling. This changes no element's position, so the iterator
    // stays valid for the search below.
    lines_[static_cast<std::size_t>(index)].name = std::string(section);
    const auto found = findEntry(heading, key);
    if (found != lines_.end()) {
        lines_[static_cast<std::size_t>(found - lines_.begin())] = std::move(entry);
        return;
    }
    // After the section's last entry, before the blank lines that part it from the next.
    auto place = sectionEnd(heading);
    while (std::prev(place) != heading && std::prev(place)->kind == Line::Other) --place;
    // The walk back also passes comments at the section's end, and it stops at the heading. In
    // "[a]", "x=1", "", "[b]" a new entry for "a" goes right after "x=1".
    lines_.insert(lines_.begin() + (place - lines_.begin()), std::move(entry));
}

std::string IniText::text() const {
    std::string result;
    for (const Line& line : lines_) {
        switch (line.kind) {
        case Line::Section: result += "[" + line.name + "]"; break;
        case Line::Entry: result += line.name + "=" + line.value; break;
        case Line::Other: result += line.text; break;
        }
        result += '\n';
    }
    return result;
}

}  // namespace quillbox::host
