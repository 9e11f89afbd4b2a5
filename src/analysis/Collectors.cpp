#include "analysis/Collectors.h"

#include "analysis/TypeSuffix.h"
#include "analysis/UpperCode.h"
#include "base/Parallel.h"
#include "base/Text.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <array>

namespace quillbox::analysis {

namespace {

using project::RowNumber;
using text::TrimBlanks;
constexpr auto npos = std::string_view::npos;

// The text before the first marker, trimmed; all of it when the marker is absent.
std::string_view CutAt(std::string_view s, std::string_view marker) {
    return TrimBlanks(s.substr(0, s.find(marker)));
}

// The lines the collectors read: "GLOBAL " lines anywhere, and in a declarations section
// the "PUBLIC CONST " and "PRIVATE CONST " lines; Declares, bare or after a modifier.
constexpr std::string_view kGlobal = "GLOBAL ", kConst = "CONST ", kDeclare = "DECLARE ";
constexpr std::array<std::string_view, 1> kNoModifier = {""};
constexpr std::array<std::string_view, 2> kConstModifiers = {"PUBLIC ", "PRIVATE "};
constexpr std::array<std::string_view, 3> kDeclareModifiers = {"", "PRIVATE ", "PUBLIC "};

// A line that begins with one of the modifiers and then a keyword.
struct KeywordLine {
    std::size_t line = npos;  // where the line starts
    std::size_t keyword = npos;
};

// The first line starting at or after from that begins with a modifier and the keyword.
// A line starts after a CR LF, and at the start of the code when firstLine. The keyword
// is searched first: it is rarer than a line break.
template <std::size_t N>
KeywordLine NextKeywordLine(std::string_view code, std::size_t from, std::string_view keyword,
                            const std::array<std::string_view, N>& modifiers, bool firstLine) {
    for (std::size_t at = code.find(keyword, from); at != npos; at = code.find(keyword, at + 1)) {
        for (std::string_view modifier : modifiers) {
            if (at < modifier.size() || code.substr(at - modifier.size(), modifier.size()) != modifier) continue;
            const std::size_t line = at - modifier.size();
            const bool lineStart = line == 0 ? firstLine : code.substr(0, line).ends_with(text::kCrLf);
            if (lineStart && line >= from) return {line, at};
        }
    }
    return {};
}

// The declared names of one such line, without its line break.
// The line is a view of code.
void CollectGlobalLine(std::string_view code, std::string_view line, bool globalLine, RowNumber row,
                       std::vector<Candidate>& globals) {
    const auto add = [&](std::string_view name) {
        const std::size_t at = name.empty() ? 0 : static_cast<std::size_t>(name.data() - code.data());
        globals.push_back({std::string(name), row, 0, at});
    };
    line = CutAt(CutAt(CutAt(TrimBlanks(line), "'"), " AS "), " = ");
    std::string_view names;
    if (globalLine) {
        // "GLOBAL CONST" and "GLOBAL" are dropped by their lengths, whatever the line holds.
        const std::size_t keyword = text::Contains(line, "CONST ") ? 12 : 6;
        names = TrimBlanks(keyword < line.size() ? line.substr(keyword) : std::string_view());
    } else {
        names = TrimBlanks(line.substr(line.find("CONST ") + 6));
    }
    const std::size_t open = names.find('('), close = names.find(')'), comma = names.find(", ");
    // A comma between an array's brackets does not make a list.
    const bool commaInBounds = (open == npos || open < comma) && close != npos && comma < close;
    if (comma != npos && !commaInBounds) {
        for (std::size_t at; (at = names.find(", ")) != npos; names.remove_prefix(at + 2))
            add(StripTypeSuffix(TrimBlanks(names.substr(0, at))));
        add(StripTypeSuffix(names));
        return;
    }
    std::string_view name = StripTypeSuffix(names.substr(0, names.find(' ')));
    if (open != npos) name = name.substr(0, open);
    add(name);
}

std::size_t RowsOf(const project::ProcedureTable& table) {
    return static_cast<std::size_t>(std::max<RowNumber>(table.rowCount(), 0));
}

}  // namespace

std::vector<Candidate> CollectDeclares(const project::ProcedureTable& table) {
    return JoinedInOrder<Candidate>(RowsOf(table), [&](std::size_t i, std::vector<Candidate>& declares) {
        const std::size_t r = i + 1;
        const std::string upper = UpperTrimmedCode(table.row(static_cast<RowNumber>(r)));
        const std::string_view code = upper;
        // A Declare counts only after a line break at or after from, which the previous
        // name's end moves on.
        for (std::size_t from = 0, next = 2;;) {
            const KeywordLine found = NextKeywordLine(code, next, kDeclare, kDeclareModifiers, false);
            if (found.line == npos) break;
            next = found.line + 1;
            const std::string_view rest = code.substr(found.keyword + kDeclare.size());
            // One space is taken to follow FUNCTION or SUB: the name starts one place after it.
            const std::size_t keyword = rest.starts_with("FUNCTION") ? 9 : rest.starts_with("SUB") ? 4 : 0;
            if (keyword == 0) continue;
            const std::size_t start = found.keyword + kDeclare.size() + keyword;
            const std::size_t end = code.find(' ', start + 1);
            if (end == npos) break;  // nothing ends the name
            declares.push_back({std::string(StripTypeSuffix(code.substr(start, end - start))),
                                static_cast<RowNumber>(r), 0, start});
            from = end;
            next = std::max(next, from + 2);
        }
    });
}

std::vector<Candidate> CollectGlobals(const project::ProcedureTable& table) {
    return JoinedInOrder<Candidate>(RowsOf(table), [&](std::size_t i, std::vector<Candidate>& globals) {
        const std::size_t r = i + 1;
        const auto row = static_cast<RowNumber>(r);
        const std::string upper = UpperTrimmedCode(table.row(row));
        const std::string_view code = upper;
        const bool section = table.row(row).name.ends_with("declarations)");
        const auto nextGlobal = [&](std::size_t from) { return NextKeywordLine(code, from, kGlobal, kNoModifier, true); };
        const auto nextConst = [&](std::size_t from) {
            return section ? NextKeywordLine(code, from, kConst, kConstModifiers, true) : KeywordLine{};
        };
        KeywordLine global = nextGlobal(0), constant = nextConst(0);
        while (global.line != npos || constant.line != npos) {
            const bool globalFirst = global.line < constant.line;
            const std::size_t start = globalFirst ? global.line : constant.line;
            const std::size_t end = code.find(text::kCrLf, start);  // npos: the line runs to the end
            CollectGlobalLine(code, code.substr(start, end - start), globalFirst, row, globals);
            if (globalFirst) global = nextGlobal(start + 1);
            else constant = nextConst(start + 1);
        }
    });
}

std::vector<Candidate> CollectProcedures(const project::ProcedureTable& table) {
    return JoinedInOrder<Candidate>(RowsOf(table), [&](std::size_t i, std::vector<Candidate>& procedures) {
        const auto r = static_cast<RowNumber>(i + 1);
        const project::ProcedureRow& row = table.row(r);
        const std::string name = project::NameOfKey(row.key);
        if (name.empty() || text::Contains(name, "declarations)")) return;
        const std::string_view stripped = StripTypeSuffix(project::SearchName(name));
        if (project::IsEventProcedure(stripped) || row.objectEvent || TrimBlanks(stripped).empty()) return;
        procedures.push_back({text::UpperAscii(stripped), r, 0});
    });
}

}  // namespace quillbox::analysis
