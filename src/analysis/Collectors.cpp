#include "analysis/Collectors.h"

#include "analysis/TypeSuffix.h"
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

// The lines that declare globals: "GLOBAL " lines anywhere, and in a declarations
// section the "PUBLIC CONST " and "PRIVATE CONST " lines.
constexpr std::string_view kGlobalLine = "\r\nGLOBAL ";
const std::vector<std::string_view> kSectionGlobalLines = {kGlobalLine, "\r\nPUBLIC CONST ", "\r\nPRIVATE CONST "};

// The declared names of one such line, without its line break.
void CollectGlobalLine(std::string_view line, RowNumber row, std::vector<Candidate>& globals) {
    const auto add = [&](std::string_view name) { globals.push_back({std::string(name), row, 0}); };
    const bool globalLine = line.starts_with(kGlobalLine.substr(2));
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

// The earliest occurrence of any of a few markers at or after a position that only
// moves forward; each marker is searched again only once the position has passed it.
class EarliestMarker {
public:
    struct Found {
        std::size_t at = npos;
        std::string_view marker;
    };

    EarliestMarker(std::string_view text, std::vector<std::string_view> markers)
        : text_(text), markers_(std::move(markers)), at_(markers_.size(), 0), searched_(markers_.size(), false) {}

    Found next(std::size_t from) {
        Found found;
        for (std::size_t i = 0; i < markers_.size(); ++i) {
            if (!searched_[i] || (at_[i] != npos && at_[i] < from)) {
                at_[i] = text_.find(markers_[i], from);
                searched_[i] = true;
            }
            if (at_[i] < found.at) found = {at_[i], markers_[i]};
        }
        return found;
    }

private:
    std::string_view text_;
    std::vector<std::string_view> markers_;
    std::vector<std::size_t> at_;
    std::vector<bool> searched_;
};

// The Declare markers: each is followed by the keyword and one space, then the name.
const std::vector<std::string_view> kDeclareMarkers = {
    "\r\nDECLARE FUNCTION",         "\r\nDECLARE SUB",         "\r\nPRIVATE DECLARE FUNCTION",
    "\r\nPRIVATE DECLARE SUB", "\r\nPUBLIC DECLARE FUNCTION", "\r\nPUBLIC DECLARE SUB"};

}  // namespace

std::vector<Candidate> CollectDeclares(const std::vector<std::string>& upperCode) {
    std::vector<Candidate> declares;
    for (std::size_t r = 1; r < upperCode.size(); ++r) {
        const std::string_view code = upperCode[r];
        EarliestMarker markers(code, kDeclareMarkers);
        for (std::size_t from = 0;;) {
            const EarliestMarker::Found found = markers.next(from);
            if (found.at == npos) break;
            const std::size_t start = found.at + found.marker.size() + 1;
            const std::size_t end = code.find(' ', start + 1);
            if (end == npos) break;  // nothing ends the name
            declares.push_back({std::string(StripTypeSuffix(code.substr(start, end - start))),
                                static_cast<RowNumber>(r), 0});
            from = end;
        }
    }
    return declares;
}

std::vector<Candidate> CollectGlobals(const project::ProcedureTable& table, const std::vector<std::string>& upperCode) {
    std::vector<Candidate> globals;
    std::string code;
    for (std::size_t r = 1; r < upperCode.size(); ++r) {
        const auto row = static_cast<RowNumber>(r);
        const bool section = table.row(row).name.ends_with("declarations)");
        code.assign(text::kCrLf);
        code += upperCode[r];
        EarliestMarker lines(code, section ? kSectionGlobalLines : std::vector<std::string_view>{kGlobalLine});
        for (EarliestMarker::Found found = lines.next(0); found.at != npos; found = lines.next(found.at + 2)) {
            const std::size_t start = found.at + 2;
            const std::size_t end = code.find(text::kCrLf, start);  // npos: the line runs to the end
            CollectGlobalLine(std::string_view(code).substr(start, end - start), row, globals);
        }
    }
    return globals;
}

std::vector<Candidate> CollectProcedures(const project::ProcedureTable& table) {
    std::vector<Candidate> procedures;
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        const std::string name = project::NameOfKey(table.row(r).key);
        if (name.empty() || text::Contains(name, "declarations)")) continue;
        const std::string_view stripped = StripTypeSuffix(project::SearchName(name));
        if (project::IsEventProcedure(stripped) || TrimBlanks(stripped).empty()) continue;
        procedures.push_back({text::UpperAscii(stripped), r, 0});
    }
    return procedures;
}

}  // namespace quillbox::analysis
