/*
 * Chooses the paper size for printing. PaperOption takes the command line first and asks
 * SystemPaper only without a --paper; that tries the papersize file, then the locale, then settles
 * on Letter.
 */
#include "cli/PaperChoice.h"

#include "base/Text.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <fstream>
#include <string>

namespace quillbox::cli {

namespace {

// The first word of the file that is no comment.
std::optional<std::string> FirstName(const char* file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view word = text::TrimBlanks(line);
        if (!word.empty() && word.front() != '#') return std::string(word.substr(0, word.find_first_of(" \t")));
    }
    return std::nullopt;
}

std::optional<Paper> LocalePaper() {
    const char* previous = std::setlocale(LC_PAPER, nullptr);
    // Copied because the next setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    // The empty name takes the locale from the environment. This changes the whole process, so
    // both ways out below put the saved one back.
    const char* chosen = std::setlocale(LC_PAPER, "");
    const std::string_view name = chosen ? chosen : "C";
    // The C locale's A4 is no one's choice.
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) {
        std::setlocale(LC_PAPER, saved.c_str());
        return std::nullopt;
    }
    // glibc's LC_PAPER gives the page height in millimetres: 297 for A4, 279 for Letter.
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    std::setlocale(LC_PAPER, saved.c_str());
    if (height == 297) return Paper::A4;
    if (height == 279) return Paper::Letter;
    return std::nullopt;
}

}  // namespace

std::optional<Paper> PaperNamed(std::string_view name) {
    const std::string upper = text::UpperAscii(name);
    if (upper == "A4") return Paper::A4;
    if (upper == "LETTER") return Paper::Letter;
    return std::nullopt;
}

Paper SystemPaper(const char* papersizeFile) {
    // Only the first name counts: if it is neither A4 nor Letter, later lines are not tried and
    // the locale decides.
    if (const std::optional<std::string> name = FirstName(papersizeFile))
        if (const std::optional<Paper> paper = PaperNamed(*name)) return *paper;
    return LocalePaper().value_or(Paper::Letter);
}

std::variant<Paper, std::string> PaperOption(const ScannedArguments& scanned) {
    std::optional<Paper> chosen;
    for (const auto& [name, value] : scanned.options) {
        if (name != "--paper") continue;
        // The last --paper wins, but each one is checked, so a wrong name fails even when a good
        // one follows.
        chosen = PaperNamed(value);
        if (!chosen) return "--paper wants a4 or letter, not '" + value + "'";
    }
    return chosen ? *chosen : SystemPaper();
}

}  // namespace quillbox::cli
