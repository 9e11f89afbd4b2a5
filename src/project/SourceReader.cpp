/*
 * Splits source files into table rows: attributes, declarations and one row for each procedure.
 * SourceSplitter reads a file once from top to bottom, collecting lines until a section is
 * complete and then moving text and line numbers into a row. Files can be read straight into the
 * project, or split apart into tables of their own and joined by AppendSources, which renumbers
 * rows, keys and results. The free functions at the end recognise headers, End lines and names by
 * their text alone, and the splitter relies on them for its section borders.
 */
#include "project/SourceReader.h"

#include "base/Text.h"
#include "base/Parallel.h"
#include "project/EventPrefixes.h"
#include "project/LineReader.h"
#include "project/Project.h"

#include <algorithm>
#include <array>

namespace quillbox::project {

namespace {

using text::kCrLf;

constexpr std::string_view kDeclarations = "(declarations)";
constexpr std::size_t kDeclarationsSplitLength = 32000;
constexpr std::size_t kBinaryTestLength = 64;

// Newer forms quote the graphics file: Icon = "Form1.frx":0000, List = $"Form1.frx":01A4.
bool IsGraphicsLine(std::string_view line) {
    const std::string lower = text::LowerAscii(line);
    return text::Contains(lower, "frx:") || text::Contains(lower, "frx\":");
}

// The "$" has to go first, so that the quotes stand at both ends: $"Form1.frx" gives Form1.frx.
// The size test keeps a lone quote from being taken as a pair.
std::string_view WithoutQuotes(std::string_view reference) {
    if (reference.starts_with('$')) reference.remove_prefix(1);
    if (reference.size() >= 2 && reference.front() == '"' && reference.back() == '"')
        reference = reference.substr(1, reference.size() - 2);
    return reference;
}

// Lines never hold CR or LF, so a text of empty lines is their line ends alone.
bool HoldsNonEmptyLine(std::string_view code) { return code.find_first_not_of("\r\n") != std::string_view::npos; }

// Unlike HoldsNonEmptyLine this also disregards spaces, so a tail of blank lines is not added to
// the last procedure.
bool HoldsLineBeyondBlanks(std::string_view code) { return code.find_first_not_of(" \r\n") != std::string_view::npos; }

// Leaves s untouched when the prefix is missing, so that calls can be chained with ||.
bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// Holds the state of one pass over one file, so an instance serves a single run. Lines gather in
// collected_ with their file line numbers in collectedLines_; the two must be filled and emptied
// together, or a row's code and line map would disagree.
class SourceSplitter {
public:
    SourceSplitter(Project& project, std::string_view bytes, std::string_view path, std::string_view fileName)
        : project_(project), table_(project.procedures), reader_(bytes), fileName_(fileName),
          kind_(text::UpperAscii(text::LastChars(path, 3))), prefixes_(path) {}

    // Returns the row number of a section in the file, 0 for the placeholder, or
    // kErrorReadingFile. The two advances leave rows without content: in a fresh table, a form
    // without attributes but with declarations gets its declarations in row 3 and its first
    // procedure in row 4.
    RowNumber run() {
        if (!readHeader()) return kErrorReadingFile;
        table_.advance();
        table_.advance();
        // A line left after the header is code, even when it is the file's last.
        if (reader_.atEnd() && text::TrimBlanks(current_).empty()) {
            // The placeholder is no source: it adds nothing to the size.
            ProcedureRow& row = table_.row(table_.rowCount());
            // Only labelled, not passed through takeCollected, so the row's line map stays empty:
            // its text matches no line of the file.
            labelRow(row, MakeKey(table_.rowCount(), fileName_, kDeclarations), std::string(kDeclarations));
            row.code = "This file contains no source code";
            table_.advance();
            return 0;
        }
        return splitCode() ? result_ : kErrorReadingFile;
    }

private:
    // Skips the form description or class header and stores the "Attribute" lines.
    bool readHeader() {
        if (IsFormRuleFile(kind_)) {
            bool graphicsFound = false;
            for (;;) {
                if (reader_.atEnd()) return false;
                const std::string_view line = reader_.next();
                if (!graphicsFound && IsGraphicsLine(line)) {
                    if (!recordGraphicsReference(line)) return false;
                    graphicsFound = true;
                }
                // The comparison is exact, so the indented End lines of nested controls do not
                // stop the loop; only the form's own End at the left margin does. A file that ends
                // before it is an error.
                if (line == "End") break;
                prefixes_.readDescriptionLine(line);
            }
            collectAttributes();
            if (!collected_.empty()) storeAttributes();
        } else if (kind_ == "CLS") {
            classFile_ = true;
            for (;;) {
                if (reader_.atEnd()) return false;
                const std::string_view line = reader_.next();
                // A class header is kept and stored with the attributes, whereas a form's
                // description is only scanned.
                append(line);
                if (text::UpperAscii(line) == "END") break;
            }
            collectAttributes();
            storeAttributes();
        } else {
            collectAttributes();
            if (!collected_.empty()) storeAttributes();
        }
        return true;
    }

    // The text between the line's first "=" and first ":", trimmed, without a leading
    // "$" and one pair of surrounding quotes.
    bool recordGraphicsReference(std::string_view line) {
        const std::size_t equals = line.find('=');
        const std::size_t start = equals == std::string_view::npos ? 0 : equals + 1;
        const std::size_t colon = line.find(':');
        // A first colon before the "=" would make the unsigned length below wrap around, so the
        // line is refused, and with it the file.
        if (colon < start) return false;
        project_.graphicsRefs.emplace_back(WithoutQuotes(text::TrimBlanks(line.substr(start, colon - start))));
        return true;
    }

    // A file may end inside its "Attribute" lines: then there is no current line.
    void collectAttributes() {
        while (!reader_.atEnd()) {
            const std::string_view line = reader_.next();
            if (!line.starts_with("Attribute")) {
                // This line is already taken from the reader but not yet collected; splitCode
                // starts with it.
                current_ = line;
                return;
            }
            append(line);
        }
    }

    void storeAttributes() {
        const RowNumber number = table_.advance();
        // The key carries the section name while the row's name is "(attributes)", so NameOfKey
        // does not give back the name field here.
        setRow(table_.row(number), MakeKey(number, fileName_, section_), "(attributes)");
    }

    void storeDeclarations(RowNumber number) {
        // For a class the name again differs from the section in the key, until a split makes
        // section_ "(more class declarations)" and both agree.
        std::string name = classFile_ ? "(class declarations)" : section_;
        setRow(table_.row(number), MakeKey(number, fileName_, section_), std::move(name));
    }

    // Every line from the current one to the file's end goes into a section, empty or not.
    bool splitCode() {
        // Starts with the line collectAttributes left and tests for the end at the bottom, so
        // next() is not called on a finished reader.
        for (std::string_view line = current_;; line = reader_.next()) {
            const std::string_view trimmed = text::TrimBlanks(line);
            // Tested before the line is appended, so that a header opens its own section; the End
            // test comes after the append, so that the End line stays with its procedure.
            if (IsProcedureHeader(trimmed) && !startProcedure(trimmed)) return false;
            if (inDeclarations_) prefixes_.readDeclarationsLine(line);
            append(line);
            // The test follows the append, so a section passes the limit by at most its last line
            // and no line is cut in two. The part goes into the current row, and the advance
            // provides the row for the next part: a first split at row 2 leaves row 3 for the
            // second.
            if (inDeclarations_ && collected_.size() > kDeclarationsSplitLength) {
                result_ = table_.rowCount();
                storeDeclarations(table_.rowCount());
                section_ = classFile_ ? "(more class declarations)" : "(more declarations)";
                table_.advance();
            }
            CountLine(project_.statistics, line, classFile_);
            if (IsProcedureEnd(trimmed)) endProcedure();
            if (reader_.atEnd()) break;
        }
        // The file is finished and text may still be waiting: declarations with no procedure after
        // them, an unclosed procedure, or remarks behind the last one.
        if (inDeclarations_) {
            const RowNumber number = table_.advance();
            setRow(table_.row(number), MakeKey(number, fileName_, section_), section_);
        } else if (procedureOpen_) {
            endProcedure();  // the file ends inside it: it keeps what it collected
        } else if (HoldsLineBeyondBlanks(collected_)) {
            appendToLastProcedure();  // remarks after the last End, where VB's editor shows them
        }
        return true;
    }

    // Opens the row for a procedure. With the row count at 2, declarations go to row 3 and the
    // procedure to row 4; without declarations the procedure takes row 3. Text collected since the
    // previous End line is not stored separately: it stays in front of the header and becomes part
    // of this procedure's code.
    bool startProcedure(std::string_view header) {
        table_.advance();
        // Empty lines alone make no declarations: they stay in front of the procedure.
        if (inDeclarations_ && HoldsNonEmptyLine(collected_)) {
            result_ = table_.rowCount();
            storeDeclarations(table_.rowCount());
            table_.advance();
        }
        inDeclarations_ = false;
        // A header whose name cannot be cut out ends the reading of the whole file with an error.
        std::optional<std::string> name = ProcedureName(header);
        if (!name) return false;
        procedureName_ = std::move(*name);
        procedureOpen_ = true;
        ProcedureRow& row = table_.row(table_.rowCount());
        row.fileName = fileName_;
        row.name = procedureName_;
        row.objectEvent = prefixes_.namesEvent(procedureName_);
        // Either test is enough for an "l": a known event fragment in the header or a name built
        // on an object of the module.
        row.mark = IsEventProcedure(header) || row.objectEvent ? "l" : "r";
        return true;
    }

    void endProcedure() {
        // Counts only when no declarations set a result before, so that the first procedure
        // becomes the result of a file that starts with one.
        if (result_ == 0) result_ = table_.rowCount();
        ProcedureRow& row = table_.row(table_.rowCount());
        row.key = MakeKey(table_.rowCount(), fileName_, procedureName_);
        takeCollected(row);
        procedureOpen_ = false;
    }

    // The text after the last procedure's End line runs on from that row's last line.
    void appendToLastProcedure() {
        // endProcedure does not advance, so the row count still points at the last procedure.
        ProcedureRow& row = table_.row(table_.rowCount());
        row.code += collected_;
        row.lines.append(collectedLines_);
        doneWithCollected();
    }

    void setRow(ProcedureRow& row, std::string key, std::string name) {
        labelRow(row, std::move(key), std::move(name));
        takeCollected(row);
    }

    void labelRow(ProcedureRow& row, std::string key, std::string name) {
        row.key = std::move(key);
        row.fileName = fileName_;
        row.name = std::move(name);
        row.mark = "r";
    }

    // The line the reader gave last.
    void append(std::string_view line) {
        collected_ += line;
        collected_ += kCrLf;
        // The reader knows only the number of the line it gave last, so a line must be appended
        // before the next one is read.
        collectedLines_.add(reader_.lineNumber());
    }

    // Into the row. An exact copy: the row keeps no spare capacity, and collected_ keeps
    // its buffer for the next section instead of growing a new one line by line.
    void takeCollected(ProcedureRow& row) {
        row.code = collected_;
        // The moved-from map is given a fresh value in doneWithCollected, before the next line is
        // added to it.
        row.lines = std::move(collectedLines_);
        doneWithCollected();
    }

    // The collected text is stored: it counts for the source size.
    void doneWithCollected() {
        project_.statistics.sourceSize += static_cast<std::int64_t>(collected_.size());
        collected_.clear();
        collectedLines_ = {};
    }

    Project& project_;
    ProcedureTable& table_;
    LineReader reader_;
    std::string fileName_;
    std::string kind_;
    EventPrefixes prefixes_;
    bool classFile_ = false;
    // Becomes false at the first procedure header and stays so: later text belongs to procedures.
    bool inDeclarations_ = true;
    bool procedureOpen_ = false;  // a header was read and its End line was not
    std::string collected_;
    LineMap collectedLines_;
    // The name used in the key of the section being collected; it changes after the first split of
    // long declarations.
    std::string section_{kDeclarations};
    std::string procedureName_;
    std::string_view current_;
    // The last declarations row stored by a split or ahead of a procedure, otherwise the first
    // procedure completed.
    RowNumber result_ = 0;
};

}  // namespace

SourceRead ReadSource(Project& project, const host::FileSystem& files, std::string_view path,
                      std::string_view fileName) {
    const std::optional<std::string> bytes = files.readFile(path);
    if (!bytes) return {kFileNotFound};
    // Tested before the splitter is made, so a binary file adds no rows or counts.
    if (IsBinarySource(*bytes)) return {kErrorReadingFile, true};
    return {SourceSplitter(project, *bytes, path, fileName).run()};
}

RowNumber ReadSourceFile(Project& project, const host::FileSystem& files, std::string_view path,
                         std::string_view fileName) {
    return ReadSource(project, files, path, fileName).result;
}

SplitSource SplitSourceFile(const host::FileSystem& files, std::string_view path, std::string_view fileName) {
    // A project of its own lets several files be split at the same time without sharing a table or
    // statistics; rows, keys and the result are numbered from the start of this table.
    Project apart;
    apart.procedures.setRowCount(0);
    const SourceRead read = ReadSource(apart, files, path, fileName);
    return {std::move(apart.procedures), apart.statistics, std::move(apart.graphicsRefs), read};
}

// Works in three steps: give each file its range of rows, move the rows in parallel, then add up
// the rest in file order. With the table at row 1 and files of 4 and 3 rows, the first takes rows
// 2 to 5 and the second 6 to 8.
std::vector<SourceRead> AppendSources(Project& project, std::vector<SplitSource>& sources) {
    ProcedureTable& table = project.procedures;
    std::vector<RowNumber> lastBefore;  // the row each file follows
    RowNumber last = table.rowCount();
    for (const SplitSource& source : sources) {
        lastBefore.push_back(last);
        last += source.rows.rowCount();
    }
    // Must come before the threads start: a table that grew while they write would change its
    // block list under them.
    table.makeRoomFor(last);
    // Each index writes only to its own range of rows, so the moves need no lock.
    RunInParallel(sources.size(), [&](std::size_t i) {
        ProcedureTable& rows = sources[i].rows;
        for (RowNumber r = 1; r <= rows.rowCount(); ++r) {
            // For a file that follows row 5, the key of its row 3 gets the number 8 in front of
            // its first tab. Rows that were advanced but not written have no tab and keep their
            // empty key.
            ProcedureRow& row = rows.row(r);
            // A key starts with its row number.
            if (const std::size_t tab = row.key.find(text::kTab); tab != std::string::npos)
                row.key.replace(0, tab, std::to_string(lastBefore[i] + r));
            table.row(lastBefore[i] + r) = std::move(row);
        }
    });
    table.setRowCount(last);
    std::vector<SourceRead> reads;
    // Done on one thread, so the graphics references keep the order of the files.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SplitSource& source = sources[i];
        AddCounts(project.statistics, source.counts);
        for (std::string& reference : source.graphicsRefs) project.graphicsRefs.push_back(std::move(reference));
        const RowNumber result = source.read.result;
        // Only a positive result is a row number and gets shifted: row 3 of a file that follows
        // row 5 becomes 8. Zero and other codes pass unchanged.
        reads.push_back({result > 0 ? lastBefore[i] + result : result, source.read.binary});
    }
    return reads;
}

bool IsFormRuleFile(std::string_view path) {
    // Works for a full path and for a bare extension, which is what readHeader passes.
    const std::string_view kind = text::LastChars(path, 3);
    return std::any_of(kFormRuleExtensions.begin(), kFormRuleExtensions.end(), [kind](std::string_view extension) {
        return text::EqualsIgnoringCase(kind, extension.substr(1));
    });
}

bool IsBinarySource(std::string_view bytes) {
    // The length is given explicitly because a view made from the literal alone would stop at the
    // zero byte and be empty.
    return text::Contains(bytes.substr(0, kBinaryTestLength), std::string_view("\0", 1));
}

bool IsProcedureHeader(std::string_view trimmed) {
    std::string_view rest = trimmed;
    // The || stops at the first word found, so at most one scope word is dropped, and then an
    // optional "Static ". "Private Declare Function" leaves "Declare Function", which is no
    // header, so such lines stay in the declarations.
    ConsumePrefix(rest, "Public ") || ConsumePrefix(rest, "Private ") || ConsumePrefix(rest, "Friend ");
    ConsumePrefix(rest, "Static ");
    return rest.starts_with("Sub ") || rest.starts_with("Function ") || rest.starts_with("Property ");
}

bool IsProcedureEnd(std::string_view trimmed) {
    for (std::string_view end : {"End Sub", "End Function", "End Property"}) {
        std::string_view rest = trimmed;
        if (!ConsumePrefix(rest, end)) continue;
        rest = text::TrimBlanks(rest);
        // Only a remark may follow, so "End Subtotal" is not taken for an End line.
        return rest.empty() || rest.starts_with('\'') || rest.starts_with("Rem");
    }
    return false;
}

std::optional<std::string> ProcedureName(std::string_view header) {
    using text::Contains;
    if (!Contains(header, "Function") && !Contains(header, "Sub") && !Contains(header, "Property"))
        return std::string();
    // The name runs from the first blank to the parenthesis: "Sub Main()" gives "Main", but
    // "Private Sub Form_Load()" gives "Sub Form_Load", since the keyword lies behind the first
    // blank. A leading "Static" moves the start one word on. SearchName removes the keywords that
    // remain.
    std::size_t blank = header.find(' ');
    if (header.starts_with("Static") && blank != std::string_view::npos) blank = header.find(' ', blank + 1);
    const std::size_t paren = header.find('(');
    // Without a parenthesis after the blank there is no name to cut, and the length below would
    // wrap around.
    if (paren == std::string_view::npos || blank == std::string_view::npos || paren < blank)
        return std::nullopt;
    return std::string(header.substr(blank + 1, paren - blank - 1));
}

std::string_view SearchName(std::string_view recordedName) {
    static constexpr std::array<std::string_view, 7> kKeywords = {"Sub ", "Function ", "Property ", "Get ",
                                                                  "Let ", "Set ",      "Static "};
    // Passes repeat until one drops nothing, because the words can come in another order than the
    // list: "Static Function F" loses "Static " in the first pass and "Function " in the second.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::string_view keyword : kKeywords) {
            if (text::StartsWithIgnoringCase(recordedName, keyword)) {
                recordedName.remove_prefix(keyword.size());
                dropped = true;
            }
        }
    }
    return recordedName;
}

bool IsEventProcedure(std::string_view text) {
    // Fragments are partial on purpose of matching families: "_Key" covers _KeyDown, _KeyPress and
    // _KeyUp. They match anywhere in the text, with letter case respected.
    static constexpr std::array<std::string_view, 19> kFragments = {
        "_Mouse", "_Key",    "_Click",    "_DblClick", "_Load",       "_Unload", "_Drag",
        "_Got",   "_Lost",   "_Link",     "_Change",   "_Resize",     "_DropD",  "_Query",
        "_Activate", "_Deactivate", "_Paint", "_Sel", "_Timer"};
    for (std::string_view fragment : kFragments)
        if (text::Contains(text, fragment)) return true;
    return false;
}

}  // namespace quillbox::project
