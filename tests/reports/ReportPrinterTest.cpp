/*
 * Checks report printing by comparing the exact text a RecordingSurface writes to a string stream,
 * one row for each drawing step. BodyTrace drives PrintReportText alone and so covers columns,
 * line breaks and page changes; PrintOf and two of the tests drive PrintReports, which adds the
 * first heading, the choice of windows and the end of each document. The last test feeds
 * ReportTextPrinter piece by piece and takes BodyTrace's result as its expected value. Positions
 * are in inches and rows are 0.17 apart, so a change of spacing, font or drawing order shows up in
 * nearly every expected string.
 */
#include "reports/ReportPrinter.h"

#include "host/EventPump.h"
#include "host/RecordingSurface.h"
#include "support/Occurrences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace quillbox::reports {
namespace {

using testing::Occurrences;

host::EventPump idle;  // no window to repaint, no one to cancel

// The two kinds differ in heading, in the window name ending they look for and in both switches.
// With kCounsel the first page's lines keep the heading's 1 after the font size; with kLinker they
// go back to 0.
constexpr ReportPrintKind kCounsel{"CodeCounsel report project ", ".OPT", true, true};
constexpr ReportPrintKind kLinker{"CodeLinker report project ", ".XRF", false, false};

// Closes each page. The page number is a separate text at 7.0, 10.6 that the tests add after this,
// since it changes from page to page.
const std::string kFooter =
    "line\t0.5000\t10.5000\t8.0000\t10.5000\n"
    "text\t0.5000\t10.6000\tArial\t10\t0\t0\t0\t\n";

// The text starts at 0.6 on the first page and at 1.0 on later ones, where the heading "H" and its
// rule take the space above. No heading or "enddoc" is expected from this path on a single page.
std::string BodyTrace(std::string_view text) {
    std::ostringstream trace;
    host::RecordingSurface surface(trace);
    PrintState state;
    PrintReportText(surface, state, text, 0.6, 1.0, "H", "", idle);
    return trace.str();
}

// Builds the row expected for 10 point text with all three numbers after the size at 0. Four
// decimals match the trace, so 0.6 + 0.17 compares as 0.7700 whatever the rounding of the doubles.
std::string Text(double x, double y, std::string_view s) {
    char place[64];
    std::snprintf(place, sizeof place, "%.4f\t%.4f", x, y);
    return "text\t" + std::string(place) + "\tArial\t10\t0\t0\t0\t" + std::string(s) + "\n";
}

struct LineCase {
    const char* name;
    std::string text;
    std::string body;  // the trace before the footer
};

TEST(ReportPrinterTest, LaysOutLinesInColumnsAndBreaksWideLines) {
    const std::string a70(70, 'a'), b15(15, 'b'), x90(90, 'x');
    const std::string first32(32, 'n');
    const std::string r60(60, 'r'), k70(70, 'k');
    // One tab puts the second field at 3.52; two tabs put the fields at 3.12 and 5.92. A row holds
    // 82 characters from 1.0, 56 from 3.52 and 26 from 5.92, so 60 r's in the third field become
    // 26, 26 and 8. The 32 n's reach past 3.52, so X drops to 0.77 and the next line starts at
    // 0.94.
    const LineCase cases[] = {
        {"one tab", "COUNTER\tform1.frm\r\n", Text(1.0, 0.6, "COUNTER") + Text(3.52, 0.6, "form1.frm")},
        {"two tabs", "COUNTER\tSub Foo\tform1.frm\r\n",
         Text(1.0, 0.6, "COUNTER") + Text(3.12, 0.6, "Sub Foo") +
             Text(5.92, 0.6, "form1.frm")},
        {"third tab stays in the last field", "a\tb\tc\td\r\n",
         Text(1.0, 0.6, "a") + Text(3.12, 0.6, "b") + Text(5.92, 0.6, "c\td")},
        {"a field past its column goes on at the column of the next line", first32 + "\tX\r\nY\r\n",
         Text(1.0, 0.6, first32) + Text(3.52, 0.77, "X") + Text(1.0, 0.94, "Y")},
        {"wide line breaks after its last space", a70 + " " + b15 + "\r\n",
         Text(1.0, 0.6, a70 + " ") + Text(1.0, 0.77, b15)},
        {"a word wider than the line is cut", x90 + "\r\n",
         Text(1.0, 0.6, std::string(82, 'x')) + Text(1.0, 0.77, std::string(8, 'x'))},
        {"a last third field past the right edge goes on at its column", "P\tF\t" + r60 + "\r\n",
         Text(1.0, 0.6, "P") + Text(3.12, 0.6, "F") + Text(5.92, 0.6, std::string(26, 'r')) +
             Text(5.92, 0.77, std::string(26, 'r')) + Text(5.92, 0.94, std::string(8, 'r'))},
        {"a last second field past the right edge goes on at its column", "K\t" + k70 + "\r\n",
         Text(1.0, 0.6, "K") + Text(3.52, 0.6, std::string(56, 'k')) + Text(3.52, 0.77, std::string(14, 'k'))},
        {"text without a final line end", "A\r\nB", Text(1.0, 0.6, "A") + Text(1.0, 0.77, "B")},
        {"empty text prints one empty line", "", Text(1.0, 0.6, "")},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fits on one page, so the footer and "Page 1" must follow the body directly,
        // with nothing after them.
        EXPECT_EQ(BodyTrace(c.text), c.body + kFooter + Text(7.0, 10.6, "Page 1"));
    }
}

TEST(ReportPrinterTest, ALastFieldGoingOnPastTheBottomGoesOnOnTheNextPage) {
    std::string report;
    // 54 lines fill the rows from 0.6 to 9.61, which leaves the last row of the page, 9.78, for
    // the wide record. 26 of its 30 r's fit there and four move to the next page.
    for (int i = 1; i <= 54; ++i) report += "line " + std::to_string(i) + "\r\n";
    report += "P\tF\t" + std::string(30, 'r') + "\r\n";
    const std::string out = BodyTrace(report);
    EXPECT_NE(out.find(Text(5.92, 9.78, std::string(26, 'r')) + kFooter + Text(7.0, 10.6, "Page 1") +
                       "newpage\n"
                       "text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tH\n"
                       "line\t0.5000\t0.6000\t8.0000\t0.6000\n" +
                       Text(5.92, 1.0, "rrrr")),
              std::string::npos)
        << out;
}

TEST(ReportPrinterTest, LongReportRunsOverPagesWithHeaderFooterAndPageNumbers) {
    std::string report;
    for (int i = 1; i <= 120; ++i) report += "line " + std::to_string(i) + "\r\n";
    std::ostringstream trace;
    host::RecordingSurface surface(trace);
    // The old number must not carry over: pages count from 1 again, and the state ends at 3.
    PrintState state{.pageNumber = 7, .sectionLabel = ""};  // left by an earlier listing
    const std::vector<std::string_view> texts{report};
    // The callback is asked for a surface for each document; here it hands back the same one.
    PrintReports(kCounsel, "Demo", texts, state, [&] { return &surface; }, idle);
    const std::string out = trace.str();

    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(out.rfind("text\t0.5000\t0.3000\tArial\t12\t1\t0\t0\tCodeCounsel report project Demo\n"
                        "line\t0.5000\t0.6000\t8.0000\t0.6000\n"
                        "text\t1.0000\t0.6000\tArial\t10\t1\t0\t0\tline 1\n",
                        0),
              0u);
    // 55 lines fit on the first page (from 0.6 in), 52 on the next (from 1.0 in).
    EXPECT_NE(out.find("text\t1.0000\t9.7800\tArial\t10\t1\t0\t0\tline 55\n"), std::string::npos);
    // After a page change the heading is repeated at size 10 instead of 12, and the body loses the
    // 1 it had on the first page.
    EXPECT_NE(out.find("newpage\n"
                       "text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tCodeCounsel report project Demo\n"
                       "line\t0.5000\t0.6000\t8.0000\t0.6000\n"
                       "text\t1.0000\t1.0000\tArial\t10\t0\t0\t0\tline 56\n"),
              std::string::npos);
    EXPECT_NE(out.find("text\t1.0000\t1.0000\tArial\t10\t0\t0\t0\tline 108\n"), std::string::npos);
    EXPECT_EQ(Occurrences(out, "newpage\n"), 2u);
    EXPECT_EQ(Occurrences(out, "line\t0.5000\t10.5000\t8.0000\t10.5000\n"), 3u);
    for (const char* page : {"Page 1\n", "Page 2\n", "Page 3\n"}) EXPECT_EQ(Occurrences(out, page), 1u) << page;
    EXPECT_TRUE(out.ends_with(Text(7.0, 10.6, "Page 3") + "enddoc\n"));
    EXPECT_EQ(state.pageNumber, 3);
}

// Runs window choice and printing together. The count is written on every call, so a caller can
// reuse one variable.
std::string PrintOf(const ReportPrintKind& kind, const std::vector<OpenWindow>& windows, std::size_t* documents) {
    std::ostringstream trace;
    host::RecordingSurface surface(trace);
    PrintState state;
    *documents = PrintReports(kind, "P", ReportTextsToPrint(kind, windows), state, [&] { return &surface; }, idle);
    return trace.str();
}

TEST(ReportPrinterTest, CounselPrintsEveryReportScreenAndLinkerOnlyTheFirst) {
    // NOTES.OPT has the right ending but is a source window, marked by the third value, and must
    // be passed over. The reports of the two kinds are mixed to show that each kind picks its own,
    // in window order.
    const std::vector<OpenWindow> windows{{"/r/P.XRF", "x1\r\n"},
                                          {"/s/Form1.frm", "code\r\n"},
                                          {"1: NOTES.OPT", "code of a file named like a report\r\n", true},
                                          {"/r/P.OPT", "o1\r\n"},
                                          {"/r/P.XRF", "x2\r\n"},
                                          {"/r/P.OPT", "o2\r\n"}};
    std::size_t documents = 0;
    const std::string counsel = PrintOf(kCounsel, windows, &documents);
    EXPECT_EQ(documents, 2u);
    // A further document gets no heading, yet its text still starts at 0.6 and its pages count
    // from 1.
    const std::string secondDocument = "enddoc\n" + Text(1.0, 0.6, "o2") + kFooter + Text(7.0, 10.6, "Page 1") +
                                       "enddoc\n";
    EXPECT_TRUE(counsel.ends_with(secondDocument)) << counsel;
    EXPECT_EQ(Occurrences(counsel, "CodeCounsel report project P"), 1u);
    // The search is case-sensitive, so the heading's "CodeCounsel" does not match.
    EXPECT_EQ(counsel.find("code"), std::string::npos);

    const std::string linker = PrintOf(kLinker, windows, &documents);
    EXPECT_EQ(documents, 1u);
    EXPECT_EQ(linker,
              "text\t0.5000\t0.3000\tArial\t12\t1\t0\t0\tCodeLinker report project P\n"
              "line\t0.5000\t0.6000\t8.0000\t0.6000\n" +
                  Text(1.0, 0.6, "x1") + kFooter + Text(7.0, 10.6, "Page 1") + "enddoc\n");

    // With no matching window nothing is drawn, not even a heading or "enddoc".
    EXPECT_EQ(PrintOf(kLinker, {{"/s/Form1.frm", "code"}}, &documents), "");
    EXPECT_EQ(documents, 0u);
}

TEST(ReportPrinterTest, StopsWhenTheNextDocumentCannotStart) {
    std::ostringstream trace;
    host::RecordingSurface surface(trace);
    PrintState state;
    // Counts the requests: the null answer to the second one must end the run, with only the
    // finished document in the result.
    int asked = 0;
    const std::vector<std::string_view> texts{"a", "b"};
    const std::size_t printed = PrintReports(kCounsel, "P", texts, state, [&]() -> host::PrintSurface* {
        return ++asked == 1 ? &surface : nullptr;
    }, idle);
    EXPECT_EQ(printed, 1u);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Occurrences(trace.str(), "enddoc\n"), 1u);
}

}  // namespace
}  // namespace quillbox::reports

namespace quillbox::reports {
namespace {

// A report printed as it is made gives the same pages as the whole text at once, wherever
// its pieces end: inside a CR LF, inside a line broken at its last space, at the very end.
TEST(ReportTextPrinter, PrintsPiecesAsTheWholeText) {
    std::string text = "Quillbox CodeLinker\r\n\r\n";
    // The run of X's grows from 0 to 108 characters, so some lines fit, some break at a space and
    // some hold a word wider than a row. The 90 lines also force page changes.
    for (int i = 0; i < 90; ++i)
        text += "NAME" + std::to_string(i) + "\tmodule" + std::to_string(i % 7) + ".bas\tSUB CALLER" +
                std::string(static_cast<std::size_t>(i % 13) * 9, 'X') + " with words to break at\r\n";
    for (const std::string& whole : {text, text + "no line end at the end", std::string()}) {
        const std::string expected = BodyTrace(whole);
        // Pieces of one character part every CR from its LF. For the empty text write() is never
        // called, so finish() alone must produce the empty line and the footer.
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{1000}}) {
            std::ostringstream trace;
            host::RecordingSurface surface(trace);
            PrintState state;
            ReportTextPrinter printer(surface, state, 0.6, 1.0, "H", "", idle);
            for (std::size_t at = 0; at < whole.size(); at += piece) printer.write(std::string_view(whole).substr(at, piece));
            printer.finish();
            EXPECT_EQ(trace.str(), expected) << "pieces of " << piece;
        }
    }
}

}  // namespace
}  // namespace quillbox::reports
