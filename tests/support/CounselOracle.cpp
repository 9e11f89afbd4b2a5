/*
 * Gathers candidate names from a project's code rows, counts where each turns up again, and writes
 * a report of those that look unused. RunCounselOracle drives it: an Oracle reads the rows and
 * returns candidate tables, from which the report text is built. Declares and globals leave their
 * collectors with a count of 0 and are counted afterwards by countUses, while procedures and
 * variables arrive already counted. A count of 1 marks a removable name where its own declaration
 * is counted too; for procedures it is 0, because their own row is left out.
 */
#include "support/CounselOracle.h"

#include "support/BasicStrings.h"
#include "analysis/OrphanGraphics.h"
#include "base/NameAndVersion.h"
#include "project/SourceReader.h"

namespace quillbox::testing {

namespace {

using namespace basic;
using analysis::Candidate;
using project::RowNumber;

class Oracle {
public:
    explicit Oracle(const project::Project& project) : project_(project), rowCount_(project.procedures.rowCount()) {}

    const std::string& code(RowNumber r) const { return project_.procedures.row(r).code; }
    const std::string& key(RowNumber r) const { return project_.procedures.row(r).key; }

    // Walks each row's upper-cased text from one Declare to the next. A match needs a line break
    // before it, so a Declare at the very start of a text is not collected.
    std::vector<Candidate> collectDeclares() const {
        std::vector<Candidate> declares;
        for (RowNumber r = 1; r <= rowCount_; ++r) {
            const std::string T = Trim(UCase(code(r)));
            std::size_t p = 1;
            for (;;) {
                // The earliest Declare, bare or after PRIVATE or PUBLIC; the name starts
                // one blank after FUNCTION or SUB.
                std::size_t found = 0, start = 0;
                // All six spellings are tried and the leftmost match wins, which keeps the
                // candidates in text order. For CR LF plus "DECLARE FUNCTION FOO LIB" the match is
                // at 1, M has 10 characters and the keyword 8, so the name starts at 1 + 10 + 8 +
                // 1 = 20.
                for (const std::string modifier : {"", "PRIVATE ", "PUBLIC "}) {
                    const std::string M = std::string(CrLf) + modifier + "DECLARE ";
                    for (const std::string keyword : {"FUNCTION", "SUB"}) {
                        const std::size_t at = InStr(p, T, M + keyword);
                        if (at > 0 && (found == 0 || at < found)) {
                            found = at;
                            start = at + M.size() + keyword.size() + 1;
                        }
                    }
                }
                if (found == 0) break;
                const std::size_t e = InStr(start + 1, T, " ");
                // A name with no blank after it is not recorded, and it ends the scan of this row.
                if (e == 0) break;
                declares.push_back({StripSuffix(Mid(T, start, e - start)), r, 0});
                // Going on from the blank behind the name moves p forward each round, so the loop
                // ends.
                p = e;
            }
        }
        return declares;
    }

    // Collects names from GLOBAL lines in any row, and from PUBLIC CONST and PRIVATE CONST lines
    // in rows whose name ends in "declarations)".
    std::vector<Candidate> collectGlobals() const {
        std::vector<Candidate> globals;
        for (RowNumber r = 1; r <= rowCount_; ++r) {
            // The line break put in front lets the first line be found like the others, since the
            // loop steps from break to break.
            const std::string T = std::string(CrLf) + Trim(UCase(code(r)));
            const std::string& name = project_.procedures.row(r).name;
            const bool section = name.size() >= 13 && name.substr(name.size() - 13) == "declarations)";
            for (std::size_t k = InStr(T, CrLf); k > 0; k = InStr(k + 1, T, CrLf)) {
                const std::string line = Mid(T, k + 2);
                const bool global = line.starts_with("GLOBAL ");
                const bool constant = section && (line.starts_with("PUBLIC CONST ") || line.starts_with("PRIVATE CONST "));
                if (!global && !constant) continue;
                std::size_t e = InStr(k + 1, T, CrLf);
                // Without a further break the line runs to the end of the text; one past the last
                // position makes the length below come out right.
                if (e == 0) e = T.size() + 1;
                std::string L = Trim(Mid(T, k + 2, e - k - 2));
                // The cuts apply in this order, each to what the one before left: comment, type,
                // value. "GLOBAL CONST MAX = 5 ' TOP" becomes "GLOBAL CONST MAX".
                for (std::string_view cut : {"'", " AS ", " = "})
                    if (InStr(L, cut) > 0) L = Trim(Left(L, InStr(L, cut) - 1));
                std::string D;
                if (constant) D = Trim(Mid(L, InStr(L, "CONST ") + 6));
                else D = InStr(L, "CONST ") > 0 ? Trim(Mid(L, 13)) : Trim(Mid(L, 7));
                const std::size_t o = InStr(D, "("), c = InStr(D, ")"), s = InStr(D, ", ");
                // A comma inside the first pair of brackets separates array bounds, not names. In
                // "TABLE(1, 2)" o is 6, s is 8 and c is 11, so it is taken as one name; without
                // brackets o and c are 0 and the comma splits a list.
                if (s > 0 && !(o < s && s < c)) {
                    while (InStr(D, ", ") > 0) {
                        const std::size_t at = InStr(D, ", ");
                        globals.push_back({StripSuffix(Trim(Left(D, at - 1))), r, 0});
                        D = Mid(D, at + 2);
                    }
                    globals.push_back({StripSuffix(D), r, 0});
                } else {
                    if (InStr(D, " ") > 0) D = Left(D, InStr(D, " ") - 1);
                    D = StripSuffix(D);
                    // o was measured before the cuts above, but they remove text from the end
                    // only, so it still fits: "TABLE(1," becomes "TABLE".
                    if (o > 0) D = Left(D, o - 1);
                    globals.push_back({D, r, 0});
                }
            }
        }
        return globals;
    }

    // Counts plain substring matches over all rows, the declaration included, so a name inside a
    // longer word counts as well. Each search resumes one position after the last hit, so
    // overlapping matches count too: "AA" is found 3 times in "AAAA".
    std::int64_t countUses(std::string name) const {
        // Drops just the closing bracket: "FOO()" is searched as "FOO(".
        if (InStr(name, "()") > 0) name = Left(name, name.size() - 1);
        // An empty text is found at every position, so without this test it would count the
        // characters of the code.
        if (name.empty()) return 0;
        std::int64_t count = 0;
        for (RowNumber r = 1; r <= rowCount_; ++r) {
            const std::string T = Trim(UCase(code(r)));
            for (std::size_t k = InStr(T, name); k > 0; k = InStr(k + 1, T, name)) ++count;
        }
        return count;
    }

    // The count here is of other rows that contain the name, not of occurrences, and the
    // procedure's own row is left out.
    std::vector<Candidate> collectProcedures() const {
        std::vector<Candidate> procedures;
        for (RowNumber r = 1; r <= rowCount_; ++r) {
            std::string N = project::NameOfKey(key(r));
            if (Trim(N).empty() || InStr(N, "declarations)") > 0) continue;
            N = StripSuffix(DropKeywords(N));
            // The event test sees the name with its recorded case, before it is upper-cased for
            // the search.
            if (project::IsEventProcedure(N) || project_.procedures.row(r).objectEvent || Trim(N).empty()) continue;
            N = UCase(N);
            std::int64_t rows = 0;
            for (RowNumber j = 1; j <= rowCount_; ++j)
                if (j != r && InStr(Trim(UCase(code(j))), N) > 0) ++rows;
            procedures.push_back({N, r, rows});
        }
        return procedures;
    }

    // Rows other than declarations are scanned for local variables; declarations rows are scanned
    // only when they belong to a form.
    std::vector<Candidate> collectVariables() const {
        std::vector<Candidate> variables;
        for (RowNumber r = 1; r <= rowCount_; ++r) {
            if (Trim(key(r)).empty()) continue;
            const std::string F = project::FileOfKey(key(r)), N = project::NameOfKey(key(r));
            if (InStr(N, "declarations)") == 0)
                scanDims(r, true, variables);
            else if (InStr(UCase(F), ".FRM") > 0 && !Trim(code(r)).empty() && code(r) != CrLf)
                scanDims(r, false, variables);
        }
        return variables;
    }

private:
    // Splits the text into lines and takes the names behind the first "Dim" of each. The search is
    // case-sensitive, as are the counts made from it. "Dim a As Integer, b" yields a and then b.
    void scanDims(RowNumber r, bool local, std::vector<Candidate>& variables) const {
        std::string rest = code(r);
        while (!rest.empty()) {
            std::string S;
            if (const std::size_t p = InStr(rest, CrLf); p > 0) {
                S = Left(rest, p - 1);
                rest = Mid(rest, p + 2);
            } else {
                S = rest;
                rest.clear();
            }
            if (InStr(S, "ReDim") > 0) continue;
            const std::size_t d = InStr(S, "Dim");
            if (d == 0) continue;
            const std::string V = Mid(S, d + 4);
            if (V.empty()) continue;
            std::size_t q = 1;
            bool last = false;
            while (!last) {
                std::string item;
                if (const std::size_t m = InStr(q, V, ","); m > 0) {
                    item = Trim(Mid(V, q, m - q));
                    if (InStr(item, " ") > 0) item = Left(item, InStr(item, " ") - 1);
                    // Steps over the comma and the one blank expected after it.
                    q = m + 2;
                } else {
                    const std::string tail = Mid(V, q);
                    item = InStr(tail, " ") > 0 ? Trim(Left(tail, InStr(tail, " "))) : Trim(tail);
                    last = true;
                }
                // A local array keeps its opening bracket and a form's array loses it: "buf(10)"
                // is searched as "buf(" or as "buf".
                if (InStr(item, "(") > 0) item = Left(item, InStr(item, "(") - (local ? 0 : 1));
                // This must run before the push below, because countLocalUses also strips the type
                // suffix from item, and the stripped name is the one recorded.
                const std::int64_t uses = local ? countLocalUses(code(r), item) : countInForm(r, item);
                variables.push_back({item, r, uses});
            }
        }
    }

    static std::int64_t countLocalUses(const std::string& text, std::string& name) {
        name = StripSuffix(name);
        if (name.empty()) return 0;
        std::int64_t count = 0;
        for (std::size_t k = InStr(2, text, name); k > 0; k = InStr(k + 1, text, name)) ++count;
        return count;
    }

    // Counts the rows of the form that hold the name, from its declarations row r downwards and
    // including r. The walk stops at the first keyed row of another file, so it relies on a form's
    // rows standing together with the declarations ahead.
    std::int64_t countInForm(RowNumber r, const std::string& name) const {
        if (name.empty()) return 0;
        const std::string form = project::FileOfKey(key(r));
        std::int64_t rows = 0;
        for (RowNumber j = r; j <= rowCount_; ++j) {
            if (key(j).empty()) continue;
            if (InStr(project::FileOfKey(key(j)), form) == 0) break;
            if (InStr(code(j), name) > 0) ++rows;
        }
        return rows;
    }

    // Held by reference, so the project must outlive the Oracle. The row count is read once, so
    // the table must not change size meanwhile.
    const project::Project& project_;
    RowNumber rowCount_;
};

std::string FileOfRow(const project::Project& project, RowNumber r) {
    return project::FileOfKey(project.procedures.row(r).key);
}

}  // namespace

OracleCounsel RunCounselOracle(const project::Project& project, const host::FileSystem& files,
                               const reports::ReportStamp& stamp) {
    const Oracle oracle(project);
    OracleCounsel result;
    analysis::CandidateTables& t = result.tables;
    t.declares = oracle.collectDeclares();
    t.globals = oracle.collectGlobals();
    for (Candidate& c : t.declares) c.uses = oracle.countUses(c.name);
    for (Candidate& c : t.globals) c.uses = oracle.countUses(c.name);
    t.procedures = oracle.collectProcedures();
    t.variables = oracle.collectVariables();
    // The orphan check is the analysis code itself, not a second version of it, so comparing
    // reports does not test that part independently.
    const std::string orphans = analysis::CheckOrphanGraphics(project, files);

    std::string& s = result.report;
    const std::string nl(CrLf);
    s = "Quillbox CodeCounsel report" + nl + nl;
    s += "Project: " + project.info.title + nl + "Date: " + stamp.date + "\tTime: " + stamp.time + nl + nl;
    s += "Removable declarations:" + nl + nl;
    int lines = 0;
    // The comma keeps the counter under the if. One counter spans the first three lists, so "None
    // found" appears once, after the third, when all of them are empty.
    for (const Candidate& c : t.declares)
        if (c.uses == 1) s += c.name + "\t" + FileOfRow(project, c.row) + nl, ++lines;
    s += nl + nl + "Removable constants:" + nl + nl;
    for (const Candidate& c : t.globals)
        if (c.uses == 1) s += c.name + "\t" + FileOfRow(project, c.row) + nl, ++lines;
    s += nl + nl + "Removable procedures:" + nl + nl;
    // Names are upper case here, and a name that merely contains MAIN, such as DOMAIN, is left out
    // too.
    for (const Candidate& c : t.procedures)
        if (c.uses == 0 && !Trim(c.name).empty() && InStr(c.name, "MAIN") == 0)
            s += c.name + "\t" + FileOfRow(project, c.row) + nl, ++lines;
    if (lines == 0) s += "None found" + nl + nl;
    lines = 0;
    s += nl + nl + "Removable local and forms based variables:" + nl + nl;
    for (const Candidate& c : t.variables) {
        if (c.uses != 1) continue;
        const std::string& key = project.procedures.row(c.row).key;
        s += c.name + "\t" + project::NameOfKey(key) + "\t" + project::FileOfKey(key) + nl;
        ++lines;
    }
    if (lines == 0) s += "None found" + nl + nl;
    if (!Trim(orphans).empty()) s += nl + orphans + nl + nl;
    s += nl + NameAndVersion() + " CodeCounsel end of report";
    return result;
}

}  // namespace quillbox::testing
