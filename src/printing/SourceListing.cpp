/*
 * Prints a project's source as one document: a title page, the rows of the procedure table grouped
 * by file, then the closing pages. run() walks the table in order and hands each printed row to
 * the printer for declarations or for procedures. They share one ListingPage, whose state carries
 * the page number and section label from step to step, while printProcedure collects the index
 * entries for the closing index and the caller. Cancelling is polled through printing(), and the
 * document is ended either way. Font size and weight stay set on the surface between steps, so a
 * step that changes them must restore them.
 */
#include "printing/SourceListing.h"

#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "host/TwoUpSurface.h"
#include "printing/IndexPages.h"
#include "printing/ProjectInformationPage.h"
#include "printing/TextBlock.h"
#include "project/LineReader.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <optional>

namespace quillbox::printing {

namespace {

constexpr double kModuleLeft = 0.75;

// The line a procedure's heading and index entry are made from: its first procedure start,
// so that remarks above the header do not name it; without one, its first line (up to the
// first CR LF from the third character on). Nothing when that line has no end.
std::optional<std::string_view> HeadingLine(std::string_view code) {
    for (project::LineReader lines(code); !lines.atEnd();) {
        const std::string_view line = lines.next();
        if (project::IsProcedureHeader(text::TrimBlanks(line))) return line;
    }
    // Searching from position 2 steps over a CR LF that opens the code. For CR LF, "x = 1", CR LF
    // the end is found at 7, and the line returned still includes the opening CR LF.
    const std::size_t lineEnd = code.find("\r\n", 2);
    if (lineEnd == std::string_view::npos) return std::nullopt;
    return code.substr(0, lineEnd);
}

// The name a procedure is indexed under: the last word before the heading line's first "(",
// so that "Private Function Foo(x)" and "Sub Bar ()" sort as Foo and Bar, not by their keywords.
std::string_view IndexName(std::string_view line) {
    // Trimmed before the search for a blank: in "Sub Bar (" the last blank would be at 7 and leave
    // an empty name, but after trimming it is at 3 and leaves "Bar".
    const std::string_view before = text::TrimBlanks(line.substr(0, line.find('(')));
    const std::size_t blank = before.rfind(' ');
    return blank == std::string_view::npos ? before : before.substr(blank + 1);
}

// Keeps references to the job and its options, so the job must outlive it. Good for one run(),
// which moves the index entries out.
class SourceListing {
public:
    SourceListing(host::PrintSurface& surface, reports::PrintState& state, const ListingJob& job,
                  ListingProgress& progress, host::EventPump& pump)
        : job_(job),
          options_(job.options),
          page_{surface, state, progress, pump, options_.header + " " + job.project.info.title, options_.footer,
                IsOn(options_.remarksItalic)},
          printTextBlock_(job.printTextBlock ? job.printTextBlock : PrintTextBlock) {
        page_.lineNumbers = IsOn(options_.lineNumbers);
        page_.monospace = IsOn(options_.monospace);
        page_.syntaxStyles = IsOn(options_.syntaxStyles);
    }

    std::vector<std::string> run();

private:
    host::PrintSurface& surface() { return page_.surface; }
    bool printing() const { return page_.printing(); }
    void printTextBlock(std::string_view text, double x) { printTextBlock_(page_, text, surface().y(), x); }
    void printEmptyLine() {
        surface().setX(kCodeLeft);
        surface().print("", true);
    }

    void printTitlePage();
    void printModuleHeading(const std::string& file);
    void printEntry(const std::string& name, const project::ProcedureRow& row);
    void printDeclarations(const project::ProcedureRow& row);
    void printProcedure(const project::ProcedureRow& row);
    void printCode(const project::ProcedureRow& row);
    void keepHeadingWithItsCode(int headingSize);
    int widestNumberDigits(project::RowNumber first) const;
    void printClosingSections();

    const ListingJob& job_;
    const PrintOptions& options_;
    ListingPage page_;
    TextBlockPrinter printTextBlock_;
    std::vector<std::string> indexEntries_;
};

std::vector<std::string> SourceListing::run() {
    std::string lastFile;
    // Must precede the title page, whose header is printed from this state.
    page_.state.pageNumber = 1;
    surface().setFontName("Arial");
    printTitlePage();
    const project::ProcedureTable& table = job_.project.procedures;
    for (project::RowNumber number = 1; number <= table.rowCount(); ++number) {
        const project::ProcedureRow& row = table.row(number);
        if (!text::TrimBlanks(row.key).empty() && printing()) {
            const std::string file = project::FileOfKey(row.key);
            if (!IsOn(options_.selectedPrint) || IsSelectedFile(job_.fileList, row.source)) {
                // lastFile changes only with a printed row, so files left out by the selection do
                // not disturb the headings. Rows without a file name start no heading and keep the
                // former number width.
                if (file != lastFile && !file.empty()) {
                    page_.numberDigits = widestNumberDigits(number);
                    printModuleHeading(file);
                }
                if (printing()) printEntry(project::NameOfKey(row.key), row);
                // Events get their turn after each printed entry, and the check at the loop's end
                // stops the walk if printing has gone off.
                page_.pump.yield();
                lastFile = file;
            }
        }
        if (!printing()) break;
    }
    // Sorted before PrintIndex receives the entries, and outside the branch so that a cancelled
    // run returns them in order too.
    SortIndexEntries(indexEntries_);
    if (printing()) {
        printClosingSections();
    } else {
        surface().setX(kCodeLeft);
        surface().print("print abend", true);
    }
    surface().endDocument();
    // A member is not moved implicitly on return; without std::move the vector would be copied.
    return std::move(indexEntries_);
}

// Breaks no page itself: the first module heading does that. When no row is printed, "End of
// source" lands on this page.
void SourceListing::printTitlePage() {
    reports::PrintPageHeader(surface(), page_.state, page_.headerText);
    surface().moveTo(5.0, 5.0);
    surface().setBold(true);
    surface().print(NameAndVersion(), true);
    surface().setBold(false);
    surface().setFontSize(15);
    surface().moveTo(5.0, 7.0);
    surface().print("CodeListing", true);
    surface().setFontSize(10);
}

void SourceListing::printModuleHeading(const std::string& file) {
    const std::size_t slash = file.rfind('\\');
    // "Forms\Main.frm" gives the label "Main.frm", while the heading keeps the whole name. The
    // label is set ahead of the page break so that the break already finds the new one in the
    // state; printProcedure later copies it into the index entries.
    page_.state.sectionLabel = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::string heading = "Module: " + file;
    page_.progress.showActivity("Printing " + heading);
    page_.breakPage();
    surface().addBookmark(0, page_.state.sectionLabel, surface().y());
    surface().setBold(true);
    surface().setFontSize(14);
    // The rules match the heading's length in bytes: "Module: A.bas" has 13, so 13 signs stand
    // above it and 13 below.
    for (const std::string& line : {std::string(), std::string(heading.size(), '='), heading,
                                    std::string(heading.size(), '-'), std::string()}) {
        surface().setX(kModuleLeft);
        surface().print(line, true);
    }
    surface().setFontSize(10);
}

// The digits of the largest file line among the rows of the file that starts at row first.
int SourceListing::widestNumberDigits(project::RowNumber first) const {
    const project::ProcedureTable& table = job_.project.procedures;
    const std::string file = project::FileOfKey(table.row(first).key);
    std::uint32_t widest = 1;
    for (project::RowNumber r = first; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        if (text::TrimBlanks(row.key).empty()) continue;
        // Relies on a file's rows standing together in the table, because the search ends at the
        // first row of another file. Last lines of 87, 1312 and 240 give 4 digits.
        if (project::FileOfKey(row.key) != file) break;
        widest = std::max(widest, row.lines.lastFileLine());
    }
    return static_cast<int>(std::to_string(widest).size());
}

void SourceListing::printEntry(const std::string& name, const project::ProcedureRow& row) {
    if (name.starts_with('(')) printDeclarations(row);
    else printProcedure(row);
}

void SourceListing::printCode(const project::ProcedureRow& row) {
    // Text blocks read this pointer to decide on line numbers, the monospace face and syntax
    // styles. It is set only while code prints; left set, it would have the next heading laid out
    // as code.
    page_.code = &row.lines;
    printTextBlock(row.code, kCodeLeft);
    page_.code = nullptr;
}

// A heading never stands alone at a page's foot: its line, the empty line under it and the
// first code line must fit above the bottom limit, else the page breaks first. (After "procedure
// on new page" broke the page, they always fit.)
void SourceListing::keepHeadingWithItsCode(int headingSize) {
    surface().setFontSize(10);
    const double codeLine = surface().textHeight();
    surface().setFontSize(headingSize);
    if (surface().y() + surface().textHeight() + 2 * codeLine > kBottomLimit) page_.breakPage();
}

void SourceListing::printDeclarations(const project::ProcedureRow& row) {
    page_.progress.showItem("(declarations)");
    keepHeadingWithItsCode(10);
    surface().setBold(false);
    surface().setFontSize(10);
    printTextBlock("(declarations)", kHeadingLeft);
    surface().setFontSize(10);
    printEmptyLine();
    printCode(row);
    printEmptyLine();
}

void SourceListing::printProcedure(const project::ProcedureRow& row) {
    // Comes first so that the room check and the page number taken for the index see the new page.
    if (IsOn(options_.procNewPage)) page_.breakPage();
    const std::optional<std::string_view> line = HeadingLine(row.code);
    if (line && !text::TrimBlanks(*line).empty()) {
        const int headingSize = IsOn(options_.procFontLarge) ? 12 : 10;
        const std::string heading = "Procedure " + std::string(*line);
        page_.progress.showItem(heading);
        const std::size_t space = line->find(' ');
        // The "(" must follow the first blank: "Sub Foo(x)" has them at 7 and 3 and gets a
        // heading. "Foo(x)" has no blank, so it gets no heading, index entry or bookmark, but its
        // code still prints.
        const std::size_t parenthesis = space == std::string_view::npos ? space : line->find('(', space + 1);
        if (parenthesis != std::string_view::npos) {
            keepHeadingWithItsCode(headingSize);
            surface().setFontSize(headingSize);
            surface().setBold(IsOn(options_.procFontBold));
            // Taken after keepHeadingWithItsCode, which may break the page, so that the entry
            // names the page the heading starts on.
            indexEntries_.push_back(IndexEntry(IndexName(*line), page_.state.sectionLabel, page_.state.pageNumber));
            printTextBlock(heading, kHeadingLeft);
            // Printing has moved y below the heading, so one line height is taken off to aim the
            // bookmark at the heading's last line. This must happen while the heading's font size
            // is still set.
            surface().addBookmark(1, text::TrimBlanks(*line), std::max(0.0, surface().y() - surface().textHeight()));
        }
    }
    surface().setBold(false);
    surface().setFontSize(10);
    printTextBlock("", kCodeLeft);
    surface().setBold(false);
    surface().setFontSize(10);
    printCode(row);
    printEmptyLine();
}

// A closing section gets its page only when it is asked for; the index prints the footer of
// its last page, and without it the listing's last page gets its footer here.
void SourceListing::printClosingSections() {
    // "End of source" has a fixed place at 9.7, so text reaching below 9.5 would collide with it:
    // at 9.6 the page breaks first, at 9.4 it does not.
    if (surface().y() > 9.5) page_.breakPage();
    surface().moveTo(4.0, 9.7);
    surface().print("End of source", true);
    if (IsOn(options_.projectInfo)) {
        page_.state.sectionLabel = "Project info";
        page_.breakPage();
        PrintProjectInformation(page_, job_.project);
    }
    if (IsOn(options_.summary)) {
        page_.state.sectionLabel = "Index";
        page_.breakPage();
        PrintIndex(page_, indexEntries_, job_.project.info.title);
    } else {
        reports::PrintPageFooter(surface(), page_.state.pageNumber, page_.footerText);
    }
    // After a full run the caller finds the label empty; after a cancel it keeps what it last
    // held.
    page_.state.sectionLabel.clear();
}

}  // namespace

bool IsSelectedFile(const std::vector<FileListEntry>& fileList, project::SourcePlace source) {
    // List items start out with kNoSource too, so without this check a row with no source would
    // match such an item and take over its selection.
    if (source == project::kNoSource) return false;
    const auto entry = std::find_if(fileList.begin(), fileList.end(),
                                    [&](const FileListEntry& item) { return item.source == source; });
    return entry != fileList.end() && entry->selected;
}

std::string ListingTitle(std::string_view projectTitle, std::string_view path) {
    return projectTitle.empty() ? project::FileNameOf(path) : std::string(projectTitle);
}

std::optional<host::Orientation> ListingOrientation(const PrintOptions& options) {
    if (IsOn(options.twoUp)) return host::Orientation::Landscape;
    return std::nullopt;
}

std::vector<std::string> PrintSourceListing(host::PrintSurface& surface, reports::PrintState& state,
                                            const ListingJob& job, ListingProgress& progress, host::EventPump& pump) {
    if (!IsOn(job.options.twoUp)) return SourceListing(surface, state, job, progress, pump).run();
    // Has to outlive the listing, which ends the document through it.
    host::TwoUpSurface pages(surface);
    return SourceListing(pages, state, job, progress, pump).run();
}

}  // namespace quillbox::printing
