/*
 * Gathers the names a source file's event procedures can begin with and tests procedure names
 * against them. The constructor seeds one set from the path's extension, and the two line readers
 * add control, WithEvents and interface names to it. Since namesEvent only looks in that set, the
 * lines must be read before it is asked.
 */
#include "project/EventPrefixes.h"

#include "base/Text.h"
#include "project/SourceReader.h"

#include <array>
#include <utility>
#include <vector>

namespace quillbox::project {

namespace {

// The blank- or tab-separated words of a statement.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < s.size()) {
        const std::size_t start = s.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // The last word may have no blank after it, so npos is brought down to the length.
        const std::size_t end = std::min(s.find_first_of(" \t", start), s.size());
        words.push_back(s.substr(start, end - start));
        at = end;
    }
    return words;
}

// The parts of s between separators.
std::vector<std::string_view> Parts(std::string_view s, char separator) {
    // Unlike Words, this keeps empty parts: "a::b" gives three and an empty text gives one.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = s.find(separator, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> keywords) {
    for (std::string_view keyword : keywords)
        if (text::EqualsIgnoringCase(word, keyword)) return true;
    return false;
}

using ObjectWords = std::pair<std::string_view, std::array<std::string_view, 2>>;
constexpr std::array<ObjectWords, 6> kObjectWords = {{
    {"frm", {"Form", "MDIForm"}},
    {"ctl", {"UserControl", ""}},
    {"dob", {"UserDocument", ""}},
    {"pag", {"PropertyPage", ""}},
    {"cls", {"Class", ""}},
    {"dsr", {"DataEnvironment", "DataReport"}},
}};

}  // namespace

EventPrefixes::EventPrefixes(std::string_view path) {
    const std::string_view kind = text::LastChars(path, 3);
    // A path ending in frm adds both form and mdiform, as the extension alone does not tell them
    // apart.
    for (const auto& [extension, words] : kObjectWords) {
        if (!text::EqualsIgnoringCase(kind, extension)) continue;
        for (std::string_view word : words)
            if (!word.empty()) add(word);
    }
}

void EventPrefixes::readDescriptionLine(std::string_view line) {
    // Splitting at single blanks keeps empty parts, so a doubled blank fails the checks below
    // instead of being skipped.
    const std::vector<std::string_view> words = Parts(text::TrimBlanks(line), ' ');
    if (words.size() != 3 || words[0] != "Begin" || words[1].empty() || words[2].empty()) return;
    add(words[2]);
}

void EventPrefixes::readDeclarationsLine(std::string_view line) {
    // Cutting at the apostrophe first keeps a colon inside a remark from starting a statement.
    for (std::string_view statement : Parts(line.substr(0, line.find('\'')), ':')) readStatement(statement);
}

void EventPrefixes::readStatement(std::string_view statement) {
    const std::vector<std::string_view> words = Words(statement);
    if (words.empty()) return;
    if (words.size() == 2 && text::EqualsIgnoringCase(words[0], "Implements")) {
        const std::string_view name = words[1];
        add(name.substr(name.rfind('.') + 1));  // npos + 1 is 0: the whole name
        return;
    }
    if (!IsOneOf(words[0], {"Dim", "Private", "Public", "Global"})) return;
    const std::size_t afterKeyword = statement.find(words[0]) + words[0].size();
    // Each declared variable is looked at by itself: "Private WithEvents a As X, b As Y" adds only
    // a.
    for (std::string_view part : Parts(statement.substr(afterKeyword), ',')) {
        const std::vector<std::string_view> partWords = Words(part);
        if (partWords.size() >= 2 && text::EqualsIgnoringCase(partWords[0], "WithEvents")) add(partWords[1]);
    }
}

bool EventPrefixes::namesEvent(std::string_view recordedName) const {
    const std::string name = text::LowerAscii(text::TrimBlanks(SearchName(recordedName)));
    // PREFIX_X: an underscore with a prefix before it and at least one character after it.
    for (std::size_t at = name.find('_', 1); at != std::string::npos && at + 1 < name.size();
         at = name.find('_', at + 1)) {
        // Further underscores are tried because a prefix can hold one itself: my_btn_Click tries
        // my, then my_btn.
        if (lowerPrefixes_.contains(name.substr(0, at))) return true;
    }
    return false;
}

void EventPrefixes::add(std::string_view prefix) {
    // Lower case both here and in namesEvent makes the lookup ignore ASCII case.
    if (!prefix.empty()) lowerPrefixes_.insert(text::LowerAscii(prefix));
}

}  // namespace quillbox::project
