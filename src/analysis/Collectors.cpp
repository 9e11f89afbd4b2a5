#include "analysis/Collectors.h"

#include "analysis/TypeSuffix.h"
#include "base/Text.h"
#include "project/SourceReader.h"

namespace quillbox::analysis {

namespace {

using project::RowNumber;
using text::TrimBlanks;
constexpr auto npos = std::string_view::npos;

// The text before the first marker, trimmed; all of it when the marker is absent.
std::string_view CutAt(std::string_view s, std::string_view marker) {
    return TrimBlanks(s.substr(0, s.find(marker)));
}

// The declared names of one "GLOBAL " line, without its line break.
void CollectGlobalLine(std::string_view line, RowNumber row, std::vector<Candidate>& globals) {
    const auto add = [&](std::string_view name) { globals.push_back({std::string(name), row, 0}); };
    line = CutAt(CutAt(CutAt(TrimBlanks(line), "'"), " AS "), " = ");
    // "GLOBAL CONST" and "GLOBAL" are dropped by their lengths, whatever the line holds.
    const std::size_t keyword = text::Contains(line, "CONST ") ? 12 : 6;
    std::string_view names = TrimBlanks(keyword < line.size() ? line.substr(keyword) : std::string_view());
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

// The start of the first line after from that begins with "GLOBAL ".
std::size_t NextGlobalLine(std::string_view code, std::size_t from) {
    const std::size_t at = code.find("\r\nGLOBAL ", from);
    return at == npos ? npos : at + 2;
}

}  // namespace

std::vector<Candidate> CollectDeclares(const std::vector<std::string>& upperCode) {
    constexpr std::string_view kFunction = "\r\nDECLARE FUNCTION", kSub = "\r\nDECLARE SUB";
    std::vector<Candidate> declares;
    for (std::size_t r = 1; r < upperCode.size(); ++r) {
        const std::string_view code = upperCode[r];
        // One space is taken to follow the keyword: the name starts one place after it.
        for (std::size_t from = 0;;) {
            const std::size_t function = code.find(kFunction, from), sub = code.find(kSub, from);
            if (function == npos && sub == npos) break;
            const std::size_t start = function < sub ? function + kFunction.size() + 1 : sub + kSub.size() + 1;
            const std::size_t end = code.find(' ', start + 1);
            if (end == npos) break;  // nothing ends the name
            declares.push_back({std::string(StripTypeSuffix(code.substr(start, end - start))),
                                static_cast<RowNumber>(r), 0});
            from = end;
        }
    }
    return declares;
}

std::vector<Candidate> CollectGlobals(const std::vector<std::string>& upperCode) {
    std::vector<Candidate> globals;
    for (std::size_t r = 1; r < upperCode.size(); ++r) {
        const std::string_view code = upperCode[r];
        for (std::size_t start = code.starts_with("GLOBAL ") ? 0 : NextGlobalLine(code, 0); start != npos;
             start = NextGlobalLine(code, start)) {
            const std::size_t end = code.find(text::kCrLf, start);  // npos: the line runs to the end
            CollectGlobalLine(code.substr(start, end - start), static_cast<RowNumber>(r), globals);
        }
    }
    return globals;
}

std::vector<Candidate> CollectProcedures(const project::ProcedureTable& table) {
    std::vector<Candidate> procedures;
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        std::string name = project::NameOfKey(table.row(r).key);
        if (name.empty() || text::Contains(name, "declarations)")) continue;
        const std::string lower = text::LowerAscii(name);
        if (text::Contains(lower, "function") || text::Contains(lower, "sub") || text::Contains(lower, "attribute"))
            if (const std::size_t blank = name.find(' '); blank != npos) name.erase(0, blank + 1);
        const std::string_view stripped = StripTypeSuffix(name);
        if (project::IsEventProcedure(stripped) || TrimBlanks(stripped).empty()) continue;
        procedures.push_back({text::UpperAscii(stripped), r, 0});
    }
    return procedures;
}

}  // namespace quillbox::analysis
