/*
 * Checks a whole listing run: title page, modules with their procedures, "End of source", then the
 * project information and index when asked for. Tests fill the fixture's project, options and file
 * list, and print() runs the listing on a recording surface, whose trace is text with one
 * tab-separated record per drawing call. Expectations are thus positions and fonts in that trace,
 * together with the index entries and page state the run leaves. Separate tests cover the helpers
 * for titles, file selection and index order, and a reference printer is compared with the normal
 * one on a generated project.
 */
#include "printing/SourceListing.h"

#include "printing/IndexPages.h"
#include "printing/ListingFixture.h"
#include "support/Occurrences.h"
#include "support/TextBlockOracle.h"

#include <gtest/gtest.h>

namespace quillbox::printing {
namespace {

using testing::AddRow;
using testing::Occurrences;
using testing::PrintedLines;
using testing::ScriptedListingProgress;

// What one run leaves behind: the trace, the index entries as "name, file, page" joined by tabs,
// the final page state and the progress reports.
struct Listing {
    std::string trace;
    std::vector<std::string> index;
    reports::PrintState state;
    ScriptedListingProgress progress;
};

class SourceListingTest : public ::testing::Test {
protected:
    SourceListingTest() {
        project.info.title = "Shop";
        options.header = "Head";
        options.footer = "Foot";
    }

    // Can be called several times in a test. Trace, index and page state start afresh on each
    // call, but the same progress object is handed over again. A null printTextBlock leaves the
    // listing to its normal text printer.
    Listing print(TextBlockPrinter printTextBlock = nullptr) {
        Listing listing;
        std::ostringstream trace;
        host::RecordingSurface surface(trace);
        // Built at each call, so options or list entries changed between two calls count for the
        // next one.
        const ListingJob job{project, options, fileList, printTextBlock};
        listing.index = PrintSourceListing(surface, listing.state, job, progress, progress);
        listing.trace = trace.str();
        listing.progress = progress;
        return listing;
    }

    project::Project project;
    PrintOptions options;
    std::vector<FileListEntry> fileList;
    ScriptedListingProgress progress;
};

TEST_F(SourceListingTest, TitlePageModuleHeadingDeclarationsProcedureAndTheLastPagesFooter) {
    AddRow(project, "A.BAS", "(declarations)", "Dim x\r\n");
    AddRow(project, "A.BAS", "Go", "Sub Go ()\r\nEnd Sub\r\n");
    const Listing listing = print();
    // The complete trace, the reference for the layout. x is 0.75 for the module heading, 1.0 for
    // procedure headings and 1.25 for code. y grows by 0.17 per 10 point line and 0.238 per 14
    // point line: the five module lines run from 1.0 to 2.19, where "(declarations)" starts. A
    // page's footer comes before the "newpage" that ends it, and the title page's header names no
    // file.
    EXPECT_EQ(listing.trace,
              "text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tHead Shop\n"
              "line\t0.5000\t0.6000\t8.0000\t0.6000\n"
              "text\t5.0000\t5.0000\tArial\t10\t1\t0\t0\tQuillBox 1.0.0\n"
              "text\t5.0000\t7.0000\tArial\t15\t0\t0\t0\tCodeListing\n"
              "line\t0.5000\t10.5000\t8.0000\t10.5000\n"
              "text\t0.5000\t10.6000\tArial\t10\t0\t0\t0\tFoot\n"
              "text\t7.0000\t10.6000\tArial\t10\t0\t0\t0\tPage 1\n"
              "newpage\n"
              "text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tHead Shop\n"
              "text\t7.0000\t0.3000\tArial\t10\t0\t0\t0\tA.BAS\n"
              "line\t0.5000\t0.6000\t8.0000\t0.6000\n"
              "text\t0.7500\t1.0000\tArial\t14\t1\t0\t0\t\n"
              "text\t0.7500\t1.2380\tArial\t14\t1\t0\t0\t=============\n"
              "text\t0.7500\t1.4760\tArial\t14\t1\t0\t0\tModule: A.BAS\n"
              "text\t0.7500\t1.7140\tArial\t14\t1\t0\t0\t-------------\n"
              "text\t0.7500\t1.9520\tArial\t14\t1\t0\t0\t\n"
              "text\t1.0000\t2.1900\tArial\t10\t0\t0\t0\t(declarations)\n"
              "text\t1.2500\t2.3600\tArial\t10\t0\t0\t0\t\n"
              "text\t1.2500\t2.5300\tArial\t10\t0\t0\t0\tDim x\n"
              "text\t1.2500\t2.7000\tArial\t10\t0\t0\t0\t\n"
              "text\t1.0000\t2.8700\tArial\t10\t0\t0\t0\tProcedure Sub Go ()\n"
              "text\t1.2500\t3.0400\tArial\t10\t0\t0\t0\t\n"
              "text\t1.2500\t3.2100\tArial\t10\t0\t0\t0\tSub Go ()\n"
              "text\t1.2500\t3.3800\tArial\t10\t0\t0\t0\tEnd Sub\n"
              "text\t1.2500\t3.5500\tArial\t10\t0\t0\t0\t\n"
              "text\t4.0000\t9.7000\tArial\t10\t0\t0\t0\tEnd of source\n"
              "line\t0.5000\t10.5000\t8.0000\t10.5000\n"
              "text\t0.5000\t10.6000\tArial\t10\t0\t0\t0\tFoot\n"
              "text\t7.0000\t10.6000\tArial\t10\t0\t0\t0\tPage 2\n"
              "enddoc\n");
    // Declarations get no index entry; the procedure's page is 2 because the title page counts as
    // 1.
    EXPECT_EQ(listing.index, std::vector<std::string>{"Go\tA.BAS\t2"});
    EXPECT_EQ(listing.state.pageNumber, 2);
    // A run that completes clears the section label, so no file name is left in the state
    // afterwards.
    EXPECT_EQ(listing.state.sectionLabel, "");
    EXPECT_EQ(listing.progress.activities, (std::vector<std::string>{"Printing Module: A.BAS"}));
    EXPECT_EQ(listing.progress.items, (std::vector<std::string>{"(declarations)", "Procedure Sub Go ()"}));
}

TEST_F(SourceListingTest, EmptyTablePrintsTitleEndOfSourceAndAnIndexOfItsHeadingOnly) {
    options.summary = 1;
    const Listing listing = print();
    const std::size_t firstPage = listing.trace.find("newpage");
    // With no rows there is no page break before it, so "End of source" lands on the title page
    // itself.
    EXPECT_LT(listing.trace.find("\t4.0000\t9.7000\tArial\t10\t0\t0\t0\tEnd of source\n"), firstPage);
    EXPECT_EQ(Occurrences(listing.trace, "newpage"), 1u) << "no project-information page unless asked for";
    const std::string indexPage = listing.trace.substr(listing.trace.rfind("newpage"));
    // The three column titles share one y, and PrintedLines joins what is printed on one line,
    // hence the run-together text.
    EXPECT_EQ(PrintedLines(indexPage, "1.0000"),
              (std::vector<std::string>{"QuillBox-CodeListing index", "", "ProcedureModulePage", ""}));
    EXPECT_TRUE(indexPage.ends_with("Page 2\nenddoc\n")) << indexPage;
    EXPECT_TRUE(listing.index.empty());
}

TEST_F(SourceListingTest, AClosingSectionHasItsPageOnlyWhenAskedForAndTheLastPageItsFooter) {
    AddRow(project, "A.BAS", "Go", "Sub Go ()\r\nEnd Sub\r\n");
    struct Case {
        CheckValue projectInfo, index;
        std::vector<std::string> labels;  // of the pages after the listing's
    };
    // Where both are wanted, the project information comes before the index.
    const Case cases[] = {
        {0, 0, {}}, {1, 0, {"Project info"}}, {0, 1, {"Index"}}, {1, 1, {"Project info", "Index"}}};
    for (const Case& c : cases) {
        options.projectInfo = c.projectInfo;
        options.summary = c.index;
        const Listing listing = print();
        std::vector<std::string> labels;
        for (const char* label : {"Project info", "Index"})
            if (listing.trace.find("\t0.3000\tArial\t10\t0\t0\t0\t" + std::string(label) + "\n") != std::string::npos)
                labels.emplace_back(label);
        EXPECT_EQ(labels, c.labels) << c.projectInfo << c.index;
        // Title page and module page make 2, and a closing section adds one: with both sections
        // the last page is 4.
        EXPECT_EQ(listing.state.pageNumber, static_cast<std::int64_t>(2 + c.labels.size()));
        EXPECT_EQ(Occurrences(listing.trace, "\tFoot\n"), 2 + c.labels.size()) << "every page has its footer";
        EXPECT_TRUE(listing.trace.ends_with("Page " + std::to_string(listing.state.pageNumber) + "\nenddoc\n"));
        EXPECT_EQ(listing.state.sectionLabel, "");
    }
}

TEST_F(SourceListingTest, FileWithDirectoriesIsNamedInFullOnlyInItsModuleHeading) {
    options.summary = 1;
    AddRow(project, "C:\\VB\\FORM1.FRM", "Form_Load", "Sub Form_Load ()\r\nEnd Sub\r\n");
    const Listing listing = print();
    EXPECT_NE(listing.trace.find("\tModule: C:\\VB\\FORM1.FRM\n"), std::string::npos);
    EXPECT_NE(listing.trace.find("text\t7.0000\t0.3000\tArial\t10\t0\t0\t0\tFORM1.FRM\n"), std::string::npos);
    EXPECT_EQ(listing.index, std::vector<std::string>{"Form_Load\tFORM1.FRM\t2"});
    // In the index the file name is followed by the page column at 7.1200. In a page header it is
    // followed by a line record, so this pattern cannot match there.
    EXPECT_NE(listing.trace.find("\tFORM1.FRM\n" "text\t7.1200"), std::string::npos) << "the module column of the index";
}

TEST_F(SourceListingTest, EveryRunOfRowsOfAFileStartsWithItsModuleHeadingOnANewPage) {
    AddRow(project, "A.BAS", "(declarations)", "Dim a\r\n");
    AddRow(project, "A.BAS", "One", "Sub One()\r\nEnd Sub\r\n");
    AddRow(project, "B.BAS", "Two", "Sub Two()\r\nEnd Sub\r\n");
    AddRow(project, "A.BAS", "Three", "Sub Three()\r\nEnd Sub\r\n");
    // A row with a blank file name. It gets no heading and no page, so the count of page breaks
    // below stays at three.
    AddRow(project, " ", "", "");
    const Listing listing = print();
    // The rows of A.BAS are split by B.BAS, and are not gathered: three runs of rows give three
    // headings and three page breaks, two of them for A.BAS.
    EXPECT_EQ(Occurrences(listing.trace, "\tModule: A.BAS\n"), 2u);
    EXPECT_EQ(Occurrences(listing.trace, "\tModule: B.BAS\n"), 1u);
    EXPECT_EQ(Occurrences(listing.trace, "newpage"), 3u);
}

TEST_F(SourceListingTest, ProcedureOnNewPageLeavesTheModuleHeadingAPageOfItsOwn) {
    options.procNewPage = 1;
    AddRow(project, "A.BAS", "(declarations)", "Dim a\r\n");
    AddRow(project, "A.BAS", "One", "Sub One()\r\nEnd Sub\r\n");
    AddRow(project, "A.BAS", "Two", "Sub Two()\r\nEnd Sub\r\n");
    const Listing listing = print();
    // One break for the module heading, whose page also takes the declarations, and one for each
    // of the two procedures.
    EXPECT_EQ(Occurrences(listing.trace, "newpage"), 1u + 2u);
    EXPECT_EQ(listing.index, (std::vector<std::string>{"One\tA.BAS\t3", "Two\tA.BAS\t4"}));
    // Pages are reported as they are begun by a break, so page 1 is missing from the list.
    EXPECT_EQ(listing.progress.pages, (std::vector<std::string>{"Page 2", "Page 3", "Page 4"}));
}

TEST(ListingTitleTest, TheProjectsTitleElseTheFileNameOfItsPath) {
    EXPECT_EQ(ListingTitle("Shop", "/work/shop/SHOP.VBP"), "Shop");
    EXPECT_EQ(ListingTitle("", "/work/shop/SHOP.VBP"), "SHOP.VBP");
    // A backslash separates folders here as a slash does, whatever system the program runs on,
    // since project paths may come from Windows.
    EXPECT_EQ(ListingTitle("", "C:\\VB\\OLD.MAK"), "OLD.MAK");
    EXPECT_EQ(ListingTitle("", "Module1.bas"), "Module1.bas");
}

TEST(IsSelectedFileTest, AFilesOwnItemDecidesWhateverTheNamesOfTheOthers) {
    // Text of the item, whether it is selected, and the number of the file it stands for. The last
    // item gives no number.
    const std::vector<FileListEntry> list = {
        {"AB.BAS\t", false, 0}, {"A.BAS\t", true, 1}, {"A.BAS\t", false, 2}, {"B.BAS\t", true}};
    EXPECT_FALSE(IsSelectedFile(list, 0));
    EXPECT_TRUE(IsSelectedFile(list, 1));
    EXPECT_FALSE(IsSelectedFile(list, 2)) << "another folder's A.BAS";
    // The item at position 3 is selected, yet file 3 is not: items are matched by their file
    // number, not by position or name.
    EXPECT_FALSE(IsSelectedFile(list, 3)) << "no item stands for it";
    EXPECT_FALSE(IsSelectedFile(list, project::kNoSource)) << "a file that was not loaded";
    EXPECT_FALSE(IsSelectedFile({}, 1));
}

TEST_F(SourceListingTest, SelectedFilesOnlyPrintsTheSelectedFilesOrNone) {
    options.selectedPrint = 1;
    AddRow(project, "A.BAS", "One", "Sub One()\r\nEnd Sub\r\n");
    AddRow(project, "B.BAS", "Two", "Sub Two()\r\nEnd Sub\r\n");
    fileList = {{"A.BAS\t", false, 0}, {"B.BAS\t", false, 1}};
    const Listing none = print();
    EXPECT_EQ(none.trace.find("Module:"), std::string::npos);
    // Nothing selected means no module pages at all, so the run is a single title page that also
    // carries "End of source".
    EXPECT_EQ(Occurrences(none.trace, "newpage"), 0u);
    EXPECT_NE(none.trace.find("End of source"), std::string::npos);
    fileList[1].selected = 1;
    const Listing some = print();
    EXPECT_EQ(some.trace.find("Module: A.BAS"), std::string::npos);
    EXPECT_NE(some.trace.find("Module: B.BAS"), std::string::npos);
    // Page 2 and not 3: the skipped file uses up no page.
    EXPECT_EQ(some.index, std::vector<std::string>{"Two\tB.BAS\t2"});
    // The list still has A.BAS unselected; with the option off it must print all the same.
    options.selectedPrint = 0;
    EXPECT_NE(print().trace.find("Module: A.BAS"), std::string::npos) << "the list matters only with the option";
}

TEST_F(SourceListingTest, CancelInAProcedureStopsThereAndEndsWithPrintAbend) {
    // Both closing sections are switched on to show that a cancelled run leaves them out: the
    // trace ends right after the abend line.
    options.summary = options.projectInfo = 1;
    AddRow(project, "A.BAS", "One", "Sub One()\r\nEnd Sub\r\n");
    AddRow(project, "A.BAS", "Two", "Sub Two()\r\n  a = 1\r\n  b = 2\r\n  c = 3\r\nEnd Sub\r\n");
    AddRow(project, "B.BAS", "Three", "Sub Three()\r\nEnd Sub\r\n");
    progress.cancelAfter("Procedure Sub Two()", 3);  // after the heading, the empty line, "Sub Two()", "a = 1"
    const Listing listing = print();
    const std::vector<std::string> code = PrintedLines(listing.trace, "1.2500");
    // The line being reached when the cancel takes effect, "b = 2", is not printed. An empty line
    // and the abend text follow at the code margin instead.
    EXPECT_EQ(std::vector<std::string>(code.end() - 4, code.end()),
              (std::vector<std::string>{"Sub Two()", "  a = 1", "", "print abend"}));
    EXPECT_TRUE(listing.trace.ends_with("\tprint abend\nenddoc\n"));
    EXPECT_EQ(listing.trace.find("End of source"), std::string::npos);
    EXPECT_EQ(listing.trace.find("Module: B.BAS"), std::string::npos);
    // Unlike a completed run, a cancelled one keeps the label of the file it stopped in.
    EXPECT_EQ(listing.state.sectionLabel, "A.BAS");
}

TEST_F(SourceListingTest, IndexEntriesByTheirNamesAloneInCaseBlindOrder) {
    options.summary = 1;
    AddRow(project, "A.FRM", "beta", "Private Sub beta()\r\nEnd Sub\r\n");
    AddRow(project, "A.FRM", "Form_Load", "Sub Form_Load ()\r\nEnd Sub\r\n");
    AddRow(project, "A.FRM", "Alpha", "Function Alpha(x)\r\nEnd Function\r\n");
    AddRow(project, "B.BAS", "alpha", "Function alpha(x)\r\nEnd Function\r\n");
    AddRow(project, "B.BAS", "Amount", "Public Property Get Amount() As Currency\r\nEnd Property\r\n");
    // Without a bracket in its header this procedure gets neither a "Procedure" heading nor an
    // index entry.
    AddRow(project, "B.BAS", "NoParen", "Sub NoParen\r\nEnd Sub\r\n");
    // The first line is blank. The name must still be found on the next one, and no heading may be
    // made from the blanks.
    AddRow(project, "B.BAS", "Blank", "  \r\nSub Blank()\r\nEnd Sub\r\n");
    AddRow(project, "B.BAS", "OneLine", "Sub OneLine()");
    const Listing listing = print();
    // Function, Sub and Property headings sort in one run, without their keywords and blanks.
    EXPECT_EQ(listing.index, (std::vector<std::string>{"Alpha\tA.FRM\t2", "alpha\tB.BAS\t3", "Amount\tB.BAS\t3",
                                                       "beta\tA.FRM\t2", "Blank\tB.BAS\t3", "Form_Load\tA.FRM\t2",
                                                       "OneLine\tB.BAS\t3"}));
    const std::string indexPage = listing.trace.substr(listing.trace.rfind("newpage"));
    // An index row is three records on one y. The title, an empty line, the column titles and
    // another empty line come first, so the first row is at 1.0 + 4 x 0.17 = 1.68.
    EXPECT_NE(indexPage.find("text\t1.0000\t1.6800\tArial\t10\t0\t0\t0\tAlpha\n"
                             "text\t4.7200\t1.6800\tArial\t10\t0\t0\t0\tA.FRM\n"
                             "text\t7.1200\t1.6800\tArial\t10\t0\t0\t0\t2\n"),
              std::string::npos)
        << indexPage;
    EXPECT_NE(listing.trace.find("\tSub OneLine()\n"), std::string::npos) << "code without a line end is printed";
    EXPECT_EQ(listing.trace.find("Procedure Sub NoParen"), std::string::npos);
    EXPECT_EQ(listing.trace.find("Procedure   "), std::string::npos);
}

TEST_F(SourceListingTest, RemarksAboveAProcedureLeaveItsHeadingAndIndexEntryToItsHeader) {
    options.summary = 1;
    // The first remark holds a bracket of its own, which must not be taken for the one in the
    // procedure's header.
    AddRow(project, "A.BAS", "CreateDib",
           "' Create a blank DIB (device independent)\r\n'   of the given size\r\n"
           "Private Function CreateDib(w As Long) As Long\r\nEnd Function\r\n");
    // No procedure header follows these remarks, so the remark itself serves as the heading, and
    // the index name comes out as the word before its bracket.
    AddRow(project, "A.BAS", "Loose", "' only remarks (x)\r\nEnd Sub\r\n");
    const Listing listing = print();
    EXPECT_EQ(listing.index, (std::vector<std::string>{"CreateDib\tA.BAS\t2", "remarks\tA.BAS\t2"}));
    // Cut off at "End of source" because the index rows on the later page start at the same x as
    // the headings.
    EXPECT_EQ(PrintedLines(listing.trace.substr(0, listing.trace.find("End of source")), "1.0000"),
              (std::vector<std::string>{"Procedure Private Function CreateDib(w As Long) As Long",
                                        "Procedure ' only remarks (x)"}));
    EXPECT_NE(listing.trace.find("\t' Create a blank DIB (device independent)\n"), std::string::npos)
        << "the code still prints from its first remark";
    EXPECT_NE(std::find(listing.progress.items.begin(), listing.progress.items.end(),
                        "Procedure Private Function CreateDib(w As Long) As Long"),
              listing.progress.items.end());
}

TEST(IndexOrderTest, CaseBlindThenAsItStands) {
    // Entries are compared whole, tabs and page included. "a" in Y precedes "A" in Z because the
    // file decides before case does, and B precedes b on a tie. Page 10 comes before 9 since the
    // numbers are compared as text, and "a b" follows the plain "a" entries since a tab sorts
    // before a blank.
    std::vector<std::string> entries = {"b\tX\t1", "B\tX\t1", "a b\tX\t1", "A\tZ\t10", "A\tZ\t9", "a\tY\t2", "ab\tX\t1"};
    SortIndexEntries(entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"a\tY\t2", "A\tZ\t10", "A\tZ\t9", "a b\tX\t1", "ab\tX\t1",
                                                 "B\tX\t1", "b\tX\t1"}));
}

TEST_F(SourceListingTest, IndexOverSeveralPagesRepeatsItsColumnHeadingUnderItsOwnHeader) {
    options.summary = 1;
    for (int n = 0; n < 130; ++n) {
        // Starting at 1000 gives names of equal length, so their order as text is their order as
        // numbers and P1129 is the last row.
        const std::string name = "P" + std::to_string(1000 + n);
        AddRow(project, "A.BAS", name, "Sub " + name + "()\r\nEnd Sub\r\n");
    }
    const Listing listing = print();
    const std::string index = listing.trace.substr(listing.trace.find("QuillBox-CodeListing index"));
    // The text searched begins at the index title, after the header of its first page. Three pages
    // therefore show three column headings but two breaks and two page headers.
    EXPECT_EQ(Occurrences(index, "\tProcedure\n"), 3u);
    EXPECT_EQ(Occurrences(index, "newpage"), 2u);
    EXPECT_EQ(Occurrences(index, "\tIndex Shop\n"), 2u);
    EXPECT_EQ(Occurrences(index, "\t0.3000\tArial\t10\t0\t0\t0\tIndex\n"), 2u);
    const std::vector<std::string> rows = PrintedLines(index, "1.0000");
    EXPECT_TRUE(rows.back().starts_with("P1129A.BAS")) << rows.back();
    EXPECT_TRUE(index.ends_with("Page " + std::to_string(listing.state.pageNumber) + "\nenddoc\n"));
}

// Where a heading lands: its page and the trace record that prints it.
struct Landing {
    // Counted from 1; 0 means that the heading was not found.
    std::size_t page;
    std::string record;
};

// Looks for the heading as the complete text of a record, then goes back to the start of that
// record. Its page is the number of breaks before it plus one. The record is returned without its
// line end.
Landing LandingOf(const std::string& trace, std::string_view heading) {
    const std::size_t at = trace.find("\t" + std::string(heading) + "\n");
    if (at == std::string::npos) return {0, ""};
    // Should the record be the very first in the trace, rfind() finds nothing, and adding 1 to
    // npos wraps round to 0, its start.
    const std::size_t start = trace.rfind("\ntext", at) + 1;
    return {Occurrences(trace.substr(0, start), "newpage") + 1, trace.substr(start, at + 1 + heading.size() - start)};
}

TEST_F(SourceListingTest, AHeadingGoesToTheNextPageUnlessItsEmptyLineAndFirstCodeLineFitUnderIt) {
    // 39 declaration lines leave y at 9.33 in, 40 at 9.50 in: a 10 pt heading would still fit
    // there, but not with the two 10 pt lines that follow it.
    const auto declarations = [](int lines) {
        std::string code;
        for (int line = 0; line < lines; ++line) code += "Dim v" + std::to_string(line) + "\r\n";
        return code;
    };
    struct Case {
        const char* what;
        int lines;
        bool large, newPage, section;
        Landing landing;
    };
    // The expected record holds position and font, so a heading moved to the next page must arrive
    // at y 1.0000 and in the font it would have had. The case with a new page per procedure must
    // end on page 3 too: page 4 would mean a second break.
    const Case cases[] = {
        {"room enough", 39, false, false, false, {2, "text\t1.0000\t9.3300\tArial\t10\t0\t0\t0\tProcedure Sub Low()"}},
        {"no room for its code", 40, false, false, false,
         {3, "text\t1.0000\t1.0000\tArial\t10\t0\t0\t0\tProcedure Sub Low()"}},
        {"a large bold heading keeps its font", 40, true, false, false,
         {3, "text\t1.0000\t1.0000\tArial\t12\t1\t0\t0\tProcedure Sub Low()"}},
        {"a new page per procedure breaks once", 40, false, true, false,
         {3, "text\t1.0000\t1.0000\tArial\t10\t0\t0\t0\tProcedure Sub Low()"}},
        // its code on the third line of the new page: the heading and its empty line went first
        {"a section heading too", 40, false, false, true, {3, "text\t1.2500\t1.3400\tArial\t10\t0\t0\t0\tDim w"}},
    };
    for (const Case& c : cases) {
        // A fresh project for each case, or the rows of the earlier cases would be printed first
        // and shift the page.
        project = project::Project{};
        options.summary = 1;
        options.procFontLarge = options.procFontBold = c.large ? 1 : 0;
        options.procNewPage = c.newPage ? 1 : 0;
        AddRow(project, "A.BAS", "(declarations)", declarations(c.lines));
        if (c.section) AddRow(project, "A.BAS", "(declarations)", "Dim w\r\n");
        else AddRow(project, "A.BAS", "Low", "Sub Low()\r\nEnd Sub\r\n");
        const Listing listing = print();
        // Leaves out the index page, so that the search sees just the listing itself.
        const std::string trace = listing.trace.substr(0, listing.trace.find("End of source"));
        // For the section case "(declarations)" stands in the trace twice, so the second one is
        // located by its code line instead.
        const Landing landing = LandingOf(trace, c.section ? "Dim w" : "Procedure Sub Low()");
        EXPECT_EQ(landing.page, c.landing.page) << c.what;
        EXPECT_EQ(landing.record, c.landing.record) << c.what;
        // The index must give the page the heading landed on, not the one that was current before
        // the break. Declarations have no entry.
        const std::vector<std::string> index = c.section ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"Low\tA.BAS\t" +
                                                                                    std::to_string(c.landing.page)};
        EXPECT_EQ(listing.index, index) << c.what;
    }
}

TEST_F(SourceListingTest, HeadingsInTheProcedureFontOptions) {
    options.procFontLarge = options.procFontBold = 1;
    AddRow(project, "A.BAS", "Go", "Sub Go()\r\nEnd Sub\r\n");
    const Listing listing = print();
    EXPECT_NE(listing.trace.find("\tArial\t12\t1\t0\t0\tProcedure Sub Go()\n"), std::string::npos);
    // Both options act on the heading alone; the code under it stays at 10 points and not bold.
    EXPECT_NE(listing.trace.find("\tArial\t10\t0\t0\t0\tSub Go()\n"), std::string::npos);
    options.procFontLarge = options.procFontBold = 2;  // greyed boxes are not checked
    EXPECT_NE(print().trace.find("\tArial\t10\t0\t0\t0\tProcedure Sub Go()\n"), std::string::npos);
}

TEST_F(SourceListingTest, SameTraceAsTheCharacterWalkOnAGeneratedProject) {
    // A fixed seed, and std::mt19937 gives the same numbers on every platform, so a failure can be
    // repeated.
    std::mt19937 random(5);
    options.summary = options.projectInfo = options.remarksItalic = 1;
    for (int file = 0; file < 12; ++file) {
        // Twelve files share five names, so a name comes back after others have been printed and
        // starts a new run of rows with its own heading.
        const std::string name = "F" + std::to_string(file % 5) + ".BAS";
        AddRow(project, name, "(declarations)", testing::GeneratedBlock(random));
        for (int procedure = 0; procedure < 8; ++procedure) {
            // Cut to 140 characters before the bracket is added, so that a bracket is there
            // however long the generated text is.
            const std::string heading = (procedure % 2 ? "Private Sub " : "Function ") + testing::GeneratedBlock(random);
            AddRow(project, name, "P", heading.substr(0, 140) + "(x)\r\n" + testing::GeneratedBlock(random));
        }
    }
    const Listing fast = print();
    // Same project and options, with the text printer swapped for one that goes character by
    // character. The two traces have to agree in every record, so a change to the normal printer
    // that moves a break or a font shows up here.
    const Listing byCharacters = print(testing::PrintTextBlockByCharacters);
    EXPECT_EQ(fast.trace, byCharacters.trace);
    EXPECT_EQ(fast.index, byCharacters.index);
    // Makes sure the project is large enough for many page breaks; a match on a page or two would
    // prove little.
    EXPECT_GT(Occurrences(fast.trace, "newpage"), 20u);
}

}  // namespace
}  // namespace quillbox::printing

namespace quillbox::printing {
namespace {

// The text records of a procedure's code block: "x font bold italic text".
std::vector<std::string> CodeRecords(const std::string& trace) {
    std::vector<std::string> records;
    std::istringstream in(trace.substr(trace.find("Procedure Sub Go()")));
    std::string record;
    std::getline(in, record);
    std::getline(in, record);  // the empty line under the heading
    while (std::getline(in, record) && record.starts_with("text")) {
        std::vector<std::string> fields;
        std::istringstream parts(record);
        // The eight fields before the text are x, y, font, size and the flags, after the word
        // "text". The size is tested first so that no ninth field is taken: the remainder, tabs
        // included, is the text.
        for (std::string field; fields.size() < 8 && std::getline(parts, field, '\t');) fields.push_back(field);
        std::string text;
        std::getline(parts, text);
        // An empty text further to the right belongs to the code and is kept, as with the records
        // at 2.5300 and 1.8100 that the syntax styles leave at the end of a line.
        if (fields[2] != "1.2500" && fields[1] == "1.2500" && text.empty()) break;  // the empty line after it
        records.push_back(fields[1] + " " + fields[3] + " " + fields[5] + fields[6] + " " + text);
    }
    return records;
}

TEST_F(SourceListingTest, CodeOptionsLayTheCodeOutAsTheyDescribe) {
    AddRow(project, "A.BAS", "Go",
           "Sub Go()\r\n    x = 1 ' note\r\n    s = \"Sub\" & \"" + std::string(70, 'w') + "\"\r\nEnd Sub\r\n");
    // Gives the four code lines the numbers 9 to 12, so that the change from one digit to two is
    // covered.
    for (std::uint32_t line : {9u, 10u, 11u, 12u}) project.procedures.row(1).lines.add(line);
    struct Case {
        const char* what;
        // The option to switch on for the case, as a pointer to member; null keeps the defaults.
        CheckValue PrintOptions::*option;
        std::vector<std::string> records;
    };
    // A character is 0.08 inch wide on this surface at 10 points. Number 9 stands at 1.33 and 10
    // at 1.25, so they align on the right, and the code moves to 1.57. A broken line ends with a
    // Symbol character and goes on 0.24 further in, without a number of its own. With syntax
    // styles a line is cut where the style changes: "Sub" in bold takes 0.24, so the rest starts
    // at 1.49. The word inside the string stays plain.
    const Case cases[] = {
        {"none", nullptr,
         {"1.2500 Arial 00 Sub Go()", "1.2500 Arial 00     x = 1 ' note", "1.2500 Arial 00     s = \"Sub\" & ",
          "1.2500 Symbol 00  \xDE ", "1.4900 Arial 00 \"" + std::string(70, 'w') + "\"", "1.2500 Arial 00 End Sub"}},
        {"line numbers", &PrintOptions::lineNumbers,
         {"1.3300 Arial 00 9", "1.5700 Arial 00 Sub Go()", "1.2500 Arial 00 10", "1.5700 Arial 00     x = 1 ' note",
          "1.2500 Arial 00 11", "1.5700 Arial 00     s = \"Sub\" & ", "1.5700 Symbol 00  \xDE ",
          "1.8100 Arial 00 \"" + std::string(70, 'w') + "\"", "1.2500 Arial 00 12", "1.5700 Arial 00 End Sub"}},
        {"monospace", &PrintOptions::monospace,
         {"1.2500 Liberation Mono 00 Sub Go()", "1.2500 Liberation Mono 00     x = 1 ' note",
          "1.2500 Liberation Mono 00     s = \"Sub\" & ", "1.2500 Symbol 00  \xDE ",
          "1.4900 Liberation Mono 00 \"" + std::string(70, 'w') + "\"", "1.2500 Liberation Mono 00 End Sub"}},
        {"syntax styles", &PrintOptions::syntaxStyles,
         {"1.2500 Arial 10 Sub", "1.4900 Arial 00  Go()", "1.2500 Arial 00     x = 1 ", "2.0500 Arial 01 ' note",
          "2.5300 Arial 00 ", "1.2500 Arial 00     s = \"Sub\" & ", "1.2500 Symbol 00  \xDE ",
          "1.4900 Arial 00 \"" + std::string(70, 'w') + "\"", "1.2500 Arial 10 End", "1.4900 Arial 00  ",
          "1.5700 Arial 10 Sub", "1.8100 Arial 00 "}},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that the options are tested one at a time and none carries over.
        options = PrintOptions{};
        options.header = "Head";
        if (c.option) options.*c.option = 1;
        EXPECT_EQ(CodeRecords(print().trace), c.records) << c.what;
    }
}

TEST_F(SourceListingTest, SyntaxStylesTakeOverRemarksItalicAndHeadingsKeepArial) {
    // The apostrophe in the string must not pass for the start of a remark. The plain record has
    // to run on to the blank before the real one.
    AddRow(project, "A.BAS", "Go", "Sub Go()\r\n    s = \"it's\" ' note\r\nEnd Sub\r\n");
    options.remarksItalic = 1;
    options.syntaxStyles = 1;
    options.monospace = 1;
    const std::string trace = print().trace;
    EXPECT_NE(trace.find("Liberation Mono\t10\t0\t0\t0\t    s = \"it's\" \n"), std::string::npos);  // not cut at its '
    // The remark is italic in the monospaced font: the two options combine on the code, while the
    // heading checked next stays in Arial.
    EXPECT_NE(trace.find("Liberation Mono\t10\t0\t1\t0\t' note"), std::string::npos);
    EXPECT_NE(trace.find("Arial\t10\t0\t0\t0\tProcedure Sub Go()"), std::string::npos);
}

}  // namespace
}  // namespace quillbox::printing
