/*
 * Splits a command's words into options and operands, and joins words into a line a shell can
 * read. ScanArguments walks the words once and, at the first mistake, returns a message in place
 * of a partial result; for an unknown name the message ends with what DidYouMean suggests, if
 * anything. The functions share no state and need no order of calls.
 */
#include "cli/CommandLine.h"

#include "base/Text.h"
#include "cli/NearestWord.h"

#include <algorithm>
#include <filesystem>

namespace quillbox::cli {

namespace {

// A lone "-" fails the size test and so is an operand; "--" passes it, so ScanArguments has to
// test for that word first.
bool IsOption(const std::string& word) { return word.size() > 1 && word.front() == '-'; }

std::string UnknownOption(const std::string& name, std::span<const KnownOption> known) {
    std::vector<std::string_view> names = {"--help"};  // every command takes it, before the scan
    for (const KnownOption& option : known) names.push_back(option.name);
    return "unknown option '" + name + "'" + DidYouMean(name, names);
}

}  // namespace

std::variant<ScannedArguments, std::string> ScanArguments(const std::vector<std::string>& words,
                                                          std::span<const KnownOption> known) {
    ScannedArguments scanned;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--") {
            scanned.operands.insert(scanned.operands.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        }
        if (!IsOption(word)) {
            scanned.operands.push_back(word);
            continue;
        }
        // Only a word starting with "--" is split, at its first "=": "--date=01-02-2024" gives the
        // name "--date", while "-o=x" is looked up whole.
        const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, equals);
        const auto option = std::find_if(known.begin(), known.end(), [&](const KnownOption& o) { return o.name == name; });
        if (option == known.end()) return UnknownOption(name, known);
        if (!option->takesValue) {
            if (equals != std::string::npos) return name + " takes no value";
            scanned.options.emplace_back(name, "");
        } else if (equals != std::string::npos) {
            scanned.options.emplace_back(name, word.substr(equals + 1));
        } else {
            if (i + 1 == words.size()) return name + " needs a value";
            // The next word is the value whatever it looks like, so "-o -" works; ++i keeps it
            // from being scanned again.
            scanned.options.emplace_back(name, words[++i]);
        }
    }
    return scanned;
}

std::string FullName(const std::string& name) {
    if (name.empty() || name == kStandardOutput) return name;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(name, error);
    return error ? name : full.string();
}

bool AnyBlank(const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [](const std::string& word) { return text::TrimBlanks(word).empty(); });
}

namespace {

bool ShellLeavesAlone(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::string_view("%+,-./:=@_").find(c) != std::string_view::npos;
}

std::string ShellWord(const std::string& word) {
    // all_of is true for an empty word, which has to come out as '' or it would vanish from the
    // line.
    if (!word.empty() && std::all_of(word.begin(), word.end(), ShellLeavesAlone)) return word;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes them, follows as \' and opens
    // them again: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string ShellCommandLine(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + ShellWord(word);
    return line;
}

bool AsksForHelp(const std::vector<std::string>& words) {
    const auto end = std::find(words.begin(), words.end(), "--");
    return std::any_of(words.begin(), end, [](const std::string& word) { return word == "--help" || word == "-h"; });
}

}  // namespace quillbox::cli
