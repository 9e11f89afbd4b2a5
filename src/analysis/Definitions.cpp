/*
 * Indexes where the names of a project are defined and answers lookups by name. The constructor
 * takes procedures and type blocks straight from the table, then Declares, globals and variables
 * from the collectors, and passes them all through add(), which reduces a name to its bare form
 * and files it under its upper-case spelling. find() upper-cases the name it is given but strips
 * nothing, so callers must pass it without brackets or type suffix.
 */
#include "analysis/Definitions.h"

#include "analysis/Collectors.h"
#include "analysis/TypeSuffix.h"
#include "analysis/UpperCode.h"
#include "analysis/VariableCollector.h"
#include "base/Text.h"
#include "project/LineReader.h"
#include "project/SourceReader.h"

#include <cctype>

namespace quillbox::analysis {
namespace {

using project::RowNumber;

// The cast matters: isalnum is undefined for negative values, which a char above 127 can be.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The first line of code that holds the name as a whole word, ignoring case; 0 when none.
std::uint32_t LineOfName(std::string_view code, std::string_view name) {
    const std::string upper = text::UpperAscii(name);
    std::uint32_t index = 0;
    for (project::LineReader lines(code); !lines.atEnd(); ++index) {
        const std::string line = text::UpperAscii(lines.next());
        // A hit inside a longer word does not end the search of the line. For COUNT in "DISCOUNT =
        // COUNT" the hit at 3 follows an S and is passed over; the one at 11 is a whole word.
        for (auto at = line.find(upper); at != std::string::npos; at = line.find(upper, at + 1)) {
            const bool startsWord = at == 0 || !IsNameChar(line[at - 1]);
            const auto end = at + upper.size();
            if (startsWord && (end == line.size() || !IsNameChar(line[end]))) return index;
        }
    }
    return 0;
}

// "Type Point", "Public Enum Colours": the name a Type or Enum line opens, if it opens one.
std::string_view OpenedBlockName(std::string_view line) {
    std::string_view rest = text::TrimBlanks(line);
    for (std::string_view scope : {"PUBLIC ", "PRIVATE ", "GLOBAL "}) {
        if (text::StartsWithIgnoringCase(rest, scope)) rest.remove_prefix(scope.size());
    }
    for (std::string_view block : {"TYPE ", "ENUM "}) {
        // The keyword must open the line, so "End Type" yields nothing. "Public Enum Colours"
        // loses its scope above, then "Enum ", leaving "Colours".
        if (text::StartsWithIgnoringCase(rest, block)) {
            rest = text::TrimBlanks(rest.substr(block.size()));
            return rest.substr(0, rest.find_first_of(" '"));
        }
    }
    return {};
}

}  // namespace

bool IsProcedureRow(const project::ProcedureRow& row) {
    return !row.key.empty() && !row.name.empty() && !row.name.starts_with('(');
}

DefinitionIndex::DefinitionIndex(const project::ProcedureTable& table) {
    for (RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        if (IsProcedureRow(row)) add(table, project::SearchName(row.name), r, "procedure");
        else if (!row.key.empty()) addTypes(table, r);
    }
    const std::vector<std::string> upperCode = UpperTrimmedCode(table);
    for (const Candidate& candidate : CollectDeclares(upperCode)) add(table, candidate.name, candidate.row, "declare");
    for (const Candidate& candidate : CollectGlobals(table, upperCode)) add(table, candidate.name, candidate.row, "global");
    for (const Candidate& candidate : CollectVariables(table)) {
        // Rows count from 1, so 0 is free to mean visible from every row; a variable found in a
        // procedure is tied to that row.
        const bool local = IsProcedureRow(table.row(candidate.row));
        add(table, candidate.name, candidate.row, "variable", local ? candidate.row : 0);
    }
}

void DefinitionIndex::add(const project::ProcedureTable& table, std::string_view name, RowNumber row, std::string kind,
                          RowNumber onlyIn) {
    // The bracket is cut first, so that a type suffix standing before it becomes the end of the
    // name.
    const std::string bare(StripTypeSuffix(name.substr(0, name.find('('))));
    if (bare.empty()) return;
    // Must come before kind is moved from below. The empty-name return above also keeps LineOfName
    // from searching for nothing.
    const std::uint32_t line = kind == "procedure" ? 0 : LineOfName(table.row(row).code, bare);
    byName_[text::UpperAscii(bare)].push_back({{row, line, std::move(kind)}, onlyIn});
}

void DefinitionIndex::addTypes(const project::ProcedureTable& table, RowNumber row) {
    for (project::LineReader lines(table.row(row).code); !lines.atEnd();) {
        const std::string_view name = OpenedBlockName(lines.next());
        if (!name.empty()) add(table, name, row, "type");
    }
}

std::vector<Definition> DefinitionIndex::find(std::string_view name, RowNumber usedIn) const {
    std::vector<Definition> found;
    const auto entries = byName_.find(text::UpperAscii(name));
    if (entries == byName_.end()) return found;
    for (const Entry& entry : entries->second) {
        // A local does not hide a wider definition: with one in row 7 and a global of the same
        // name, a lookup from row 7 gives both, from row 9 only the global.
        if (entry.onlyIn == 0 || entry.onlyIn == usedIn) found.push_back(entry.definition);
    }
    return found;
}

}  // namespace quillbox::analysis
