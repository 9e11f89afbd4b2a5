/*
 * Builds random Visual Basic projects from a seed, either as a procedure table in memory or as
 * source files on disk. Both builders draw from one Soup, which picks a line pattern, fills its
 * placeholders with words that overlap, and strings such lines together into code. SoupTable puts
 * that code into rows under names from RowName, while WriteSoupProject sets it between procedure
 * headers and hands the files to a TempFolder. Since all draws come from one generator, the order
 * of the calls is part of the result: a draw added or moved changes what comes after it for the
 * same seed.
 */
#include "support/NameSoup.h"

#include "base/Text.h"
#include "support/TempFolder.h"

#include <random>
#include <vector>

namespace quillbox::testing {

namespace {

const std::vector<std::string> kWords = {"Add",  "AddItem", "Address", "A",     "AA",   "AAA",           "Sub",
                                         "SubTotal", "Total", "Main", "DoMaintenance", "Form_Load", "cmdAdd_Click",
                                         "Timer1_Timer", "i", "x", "Cnt", "CNTR", "Value", "Dim", "Declare", "Get"};

// Soup::line replaces {n} and {m} with a word and {s} with a type suffix or nothing; other
// characters are copied as they stand. The odd blanks, stray bracket, trailing comma and "CONST"
// run into its name are therefore part of the test data and must survive any tidying.
const std::vector<std::string> kLines = {
    "Declare Function {n}{s} Lib \"k\" ()", "Declare Sub {n} Lib \"x\"", "Declare Sub  {n} Lib",
    "Declare Function {n}() As Long", "  Declare Sub {n} Lib \"y\"", "Declare Sub {n}",
    "Global {n}{s}", "Global Const {n} = 100 ' limit", "Global {n}{s}, {m}{s}", "Global {n}(1 To 5, 2) As Integer",
    "Global {n}(10), {m}", "Global {n} As Integer, {m} As Long", "Global {n}(), {m}", "GLOBAL CONST{n}",
    "Global {n} ,  {m}", "Global {n}, {m})", "Global {n}, YCONST {m}", "Global ", "  Global {n}", "global {n}$ ' it's {m}", "Global Const {n}$ = \"a, b\"",
    "Dim {n} As Integer, {m}$", "Dim {n}(3)", "    Dim {n}, {m}", "Dim {n},{m}", "ReDim {n}(5)",
    "' Dim {n} remark", "Dimension = {n}", "Dim", "Dim  {n}", "Dim {n}%(3) As Long", "Dim {n}, ",
    "Call {n}({m})", "x = {n} + {m}", "' {n} mentioned", "s = \"{n}{m}\"", "{n}{m}", "AAAA aAaA",
    "Sub {n}()", "End Sub"};

class Soup {
public:
    explicit Soup(unsigned seed) : random_(seed) {}

    // Both bounds of the distribution are inclusive, so below(3) gives 0, 1 or 2. n must be at
    // least 1, because n - 1 wraps round at zero.
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    // below(100) gives 0 to 99, so chance(15) holds for the fifteen values 0 to 14.
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
    // Returns a reference into the vector, which must not be empty. Callers that pass a temporary
    // vector have to use the result within the same expression, before the vector is gone.
    template <typename T>
    const T& pick(const std::vector<T>& from) { return from[below(from.size())]; }

    // The digit is added before the case is changed, so "AddItem" can come out as "ADDITEM2".
    // Lower case is drawn for only when upper case was not chosen, which makes it about 11 words
    // in 100 (15% of the remaining 75%).
    std::string word() {
        std::string w = pick(kWords);
        if (chance(15)) w += std::to_string(below(3));
        if (chance(25)) return text::UpperAscii(w);
        if (chance(15)) return text::LowerAscii(w);
        return w;
    }

    std::string line() {
        std::string out;
        // The view walks over a pattern in kLines, which outlives the loop. Inserted words go to
        // out and are not scanned again, and every placeholder draws afresh: "Global {n}{s},
        // {m}{s}" may give "Global Total%, AA".
        for (std::string_view t = pick(kLines); !t.empty();) {
            if (t.starts_with("{n}") || t.starts_with("{m}")) {
                out += word();
                t.remove_prefix(3);
            } else if (t.starts_with("{s}")) {
                // Two of the seven entries are empty, so about two names in seven carry no suffix.
                out += pick(std::vector<std::string>{"", "", "%", "&", "$", "#", "!"});
                t.remove_prefix(3);
            } else {
                out += t.front();
                t.remove_prefix(1);
            }
        }
        return out;
    }

    // Lines ended by CR LF, as the reader stores them, now and then with stray blanks.
    std::string code(std::size_t maxLines) {
        std::string out = chance(10) ? "  " : "";
        // The count is drawn once, from 0 to maxLines inclusive, so the code may have no lines at
        // all.
        for (std::size_t n = below(maxLines + 1); n > 0; --n) out += line() + "\r\n";
        // Blanks added here follow the last CR LF and so form a last line without an ending.
        if (chance(10)) out += "  ";
        return out;
    }

    // A header the reader takes for a procedure, and its end.
    std::pair<std::string, std::string> header() {
        // Half of the names get a digit from 0 to 3, so the same name can turn up again in a
        // project, with or without a digit.
        const std::string name = pick(kWords) + (chance(50) ? std::to_string(below(4)) : "");
        switch (below(8)) {
        case 0: return {"Sub " + name + "()", "End Sub"};
        case 1: return {"Private Sub " + name + "()", "End Sub"};
        case 2: return {"Public Function " + name + "%() As Integer", "End Function"};
        case 3: return {"Static Sub " + name + "()", "End Sub"};
        case 4: return {"Function " + name + "(x)", "End Function"};
        case 5: return {"Public Property Get " + name + "()", "End Property"};
        case 6: return {"Private Sub cmd" + name + "_Click()", "End Sub"};
        default: return {"Friend Function " + name + "()", "End Function"};
        }
    }

private:
    // Each draw moves this generator on, so a Soup is passed by reference; a copy would repeat the
    // same draws.
    std::mt19937 random_;
};

// Values 8 to 11 fall to the default, so a third of the names are a bare word with no kind before
// it.
std::string RowName(Soup& soup) {
    switch (soup.below(12)) {
    case 0: return "(declarations)";
    case 1: return "(more declarations)";
    case 2: return "Sub " + soup.word();
    case 3: return "Function " + soup.word() + soup.pick(std::vector<std::string>{"", "%", "$"});
    case 4: return "Sub  " + soup.word();
    case 5: return "Property Get " + soup.word();
    case 6: return "";
    case 7: return "Attribute " + soup.word();
    default: return soup.word();
    }
}

}  // namespace

project::Project SoupTable(unsigned seed, int rows) {
    Soup soup(seed);
    // "xForm1.frm" contains "Form1.frm", and "form1.frm" differs from it only in letter case, so a
    // search by file name that is too loose finds rows of the wrong file.
    const std::vector<std::string> files = {"Form1.frm", "xForm1.frm", "FORM2.FRM", "Module1.bas", "Class1.cls",
                                            "form1.frm"};
    project::Project project;
    project.info.title = "Soup " + std::to_string(seed);
    project::ProcedureTable& table = project.procedures;
    table.makeEmpty();
    std::string file = soup.pick(files);
    for (project::RowNumber r = 1; r <= rows; ++r) {
        // The file is kept from row to row until a new draw, so rows of one file tend to stand in
        // runs, though a file may come back later.
        if (soup.chance(25)) file = soup.pick(files);
        project::ProcedureRow& row = table.row(r);
        // The code is set before the skip below, so a row left without key, file and name still
        // has its code.
        row.code = soup.code(6);
        if (soup.chance(8)) continue;  // an empty key, its code searched all the same
        const std::string name = RowName(soup);
        // One key in twenty is made with blanks round the file name, while row.fileName keeps the
        // name without them.
        row.key = project::MakeKey(r, soup.chance(5) ? " " + file + " " : file, name);
        row.fileName = file;
        row.name = name;
    }
    table.setRowCount(rows);
    return project;
}

std::string WriteSoupProject(const TempFolder& folder, unsigned seed, int files) {
    Soup soup(seed);
    const bool mak = seed % 2 == 1;
    std::string projectText = mak ? "" : "Type=Exe\r\n";
    // The kind follows f % 3 and the subfolder f % 4: files 0 to 3 are FORM0.FRM, MODULE1.BAS,
    // CLASS2.CLS and SUB\FORM3.FRM. Files 7 and 11 put a module and a class into the subfolder
    // too.
    for (int f = 0; f < files; ++f) {
        const std::string stem = (f % 3 == 0 ? "FORM" : f % 3 == 1 ? "MODULE" : "CLASS") + std::to_string(f);
        const std::string folderPart = f % 4 == 3 ? "SUB\\" : "";
        const std::string extension = f % 3 == 0 ? ".FRM" : f % 3 == 1 ? ".BAS" : ".CLS";
        std::string source;
        if (f % 3 == 0) {
            // Every other form names its graphics file; all of them have one on disk.
            source = "VERSION 2.00\r\nBegin Form " + stem + "\r\n";
            if (f % 2 == 0) source += "   Icon = " + stem + ".FRX:0000\r\n";
            source += "End\r\n";
            // The project text names the subfolder with a backslash, but the file is written with
            // "/", which makes a real folder on the host.
            folder.write((folderPart == "SUB\\" ? "SUB/" : "") + stem + ".FRX", "frx");
        } else if (f % 3 == 2) {
            source = "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\n";
        }
        // Up to eight loose lines come before the first header. The patterns include "Sub {n}()"
        // and "End Sub", so this code can itself open or close a procedure.
        source += "Attribute VB_Name = \"" + stem + "\"\r\n" + soup.code(8);
        for (std::size_t p = soup.below(6); p > 0; --p) {
            const auto [header, end] = soup.header();
            // When the code ends in stray blanks, they land before the closing line and indent it:
            // "  End Sub".
            source += header + "\r\n" + soup.code(6) + end + "\r\n";
        }
        folder.write((folderPart == "SUB\\" ? "SUB/" : "") + stem + extension, source);
        const std::string entry = folderPart + stem + extension;
        // A .MAK lists bare paths, whereas a .vbp puts a key before each and, for modules and
        // classes, the name as well: "Module=MODULE1; MODULE1.BAS".
        if (mak) projectText += entry + "\r\n";
        else if (f % 3 == 0) projectText += "Form=" + entry + "\r\n";
        else projectText += (f % 3 == 1 ? "Module=" : "Class=") + stem + "; " + entry + "\r\n";
    }
    projectText += "Title=\"Soup " + std::to_string(seed) + "\"\r\n";
    return folder.write(mak ? "SOUP.MAK" : "Soup.vbp", projectText);
}

}  // namespace quillbox::testing
