#include "site/FormDescription.h"

#include "base/Text.h"
#include "project/LineReader.h"

#include <charconv>

namespace quillbox::site {

namespace {

constexpr std::string_view kBegin = "Begin ";

bool IsBegin(std::string_view trimmed) { return text::StartsWithIgnoringCase(trimmed, kBegin); }
bool IsEnd(std::string_view trimmed) { return text::EqualsIgnoringCase(trimmed, "End"); }

// "Begin VB.CommandButton cmdOK" on line `line`: the type and the name after it.
DescribedControl ControlOf(std::string_view trimmed, std::uint32_t line) {
    const std::string_view rest = text::TrimBlanks(trimmed.substr(kBegin.size()));
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return {std::string(rest), {}, line, {}, {}, {}};
    return {std::string(rest.substr(0, blank)), std::string(text::TrimBlanks(rest.substr(blank + 1))), line, {}, {}, {}};
}

// Reads past a property group and the groups inside it, up to its EndProperty.
void SkipPropertyGroup(project::LineReader& lines) {
    for (std::size_t depth = 1; depth > 0 && !lines.atEnd();) {
        const std::string_view trimmed = text::TrimBlanks(lines.next());
        if (text::StartsWithIgnoringCase(trimmed, "BeginProperty")) ++depth;
        else if (text::StartsWithIgnoringCase(trimmed, "EndProperty")) --depth;
    }
}

// "Caption = "OK"": a property of the control; "Index = 2" makes it an element of an array.
void AddProperty(std::string_view trimmed, DescribedControl& control) {
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos || equals == 0) return;
    std::string name(text::TrimBlanks(trimmed.substr(0, equals)));
    const std::string_view value = text::TrimBlanks(trimmed.substr(equals + 1));
    if (text::EqualsIgnoringCase(name, "Index")) {
        int index = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error == std::errc() && end == value.data() + value.size()) control.index = index;
    }
    control.properties.emplace_back(std::move(name), std::string(value));
}

// Real forms nest a few levels; deeper blocks are read past, not kept, so that the tree
// stays shallow enough to walk on any input.
constexpr std::size_t kDeepestKept = 64;

// Reads the blocks inside form up to its End.
void ReadChildren(project::LineReader& lines, DescribedControl& form) {
    std::vector<DescribedControl*> open{&form};
    std::size_t passedOver = 0;  // open blocks below the deepest kept
    while (!lines.atEnd() && !open.empty()) {
        const std::string_view trimmed = text::TrimBlanks(lines.next());
        if (IsEnd(trimmed)) {
            if (passedOver > 0) --passedOver;
            else open.pop_back();
        } else if (IsBegin(trimmed)) {
            if (open.size() >= kDeepestKept) {
                ++passedOver;
                continue;
            }
            open.back()->children.push_back(ControlOf(trimmed, lines.lineNumber()));
            open.push_back(&open.back()->children.back());
        } else if (text::StartsWithIgnoringCase(trimmed, "BeginProperty")) {
            SkipPropertyGroup(lines);
        } else if (passedOver == 0) {
            AddProperty(trimmed, *open.back());
        }
    }
}

}  // namespace

std::optional<DescribedControl> ReadFormDescription(std::string_view source) {
    project::LineReader lines(source);
    while (!lines.atEnd()) {
        const std::string_view trimmed = text::TrimBlanks(lines.next());
        if (!IsBegin(trimmed)) continue;
        DescribedControl form = ControlOf(trimmed, lines.lineNumber());
        ReadChildren(lines, form);
        return form;
    }
    return std::nullopt;
}

}  // namespace quillbox::site
