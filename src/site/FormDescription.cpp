#include "site/FormDescription.h"

#include "base/Text.h"
#include "project/LineReader.h"

namespace quillbox::site {

namespace {

constexpr std::string_view kBegin = "Begin ";

bool IsBegin(std::string_view trimmed) { return text::StartsWithIgnoringCase(trimmed, kBegin); }
bool IsEnd(std::string_view trimmed) { return text::EqualsIgnoringCase(trimmed, "End"); }

// "Begin VB.CommandButton cmdOK" on line `line`: the type and the name after it.
DescribedControl ControlOf(std::string_view trimmed, std::uint32_t line) {
    const std::string_view rest = text::TrimBlanks(trimmed.substr(kBegin.size()));
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return {std::string(rest), {}, line, {}};
    return {std::string(rest.substr(0, blank)), std::string(text::TrimBlanks(rest.substr(blank + 1))), line, {}};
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
