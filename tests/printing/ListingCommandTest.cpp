// "Code&Sheet", the toolbar menu's "Code&Listing" and the project window's "Print Code"
// print the listing into PDF files.
#include "shell/ProjectWindow.h"
#include "shell/ShellFixture.h"
#include "support/Occurrences.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace quillbox::testing {
namespace {

using host::Answer;

// Starts each test with a three-file project open and prints through scripted dialogs into
// numbered PDFs in the test's folder. GoogleTest builds a new fixture for each test, so the
// numbering begins again at listing1.pdf.
class ListingPrinting : public ShellFixture {
protected:
    void SetUp() override {
        start();
        openThroughDialog(writeThreeFileProject());
    }
    // Answers the question and names the PDF; the text printed into it.
    std::string printAnswering(Answer answer, QAction& item) {
        // The counter goes up before the name is made, so after the call printed_ is the number of
        // the PDF just asked for. Tests rebuild the file name from it.
        const std::string pdf = (folder.path() / ("listing" + std::to_string(++printed_) + ".pdf")).string();
        // The answer and the file name must be queued before the trigger, since the dialogs come
        // up while it runs and the PDF is read as soon as it returns.
        dialogs.answerNext(answer);
        dialogs.chooseNextFile(pdf);
        item.trigger();
        return PdfText(pdf);
    }
    // Counts calls of printAnswering, including those answered No, which leave a number without a
    // PDF.
    int printed_ = 0;
};

TEST_F(ListingPrinting, CodeSheetAsksThenPrintsTheListingWithTheStoredOptions) {
    // Messages shown before printing stay in the record, so the question is found by its position
    // after them.
    const std::size_t before = dialogs.messages().size();
    const std::string text = printAnswering(Answer::Yes, *action("mnuCodeSheet"));
    // Stops the test here, because the next line would index past the end if no question had been
    // asked.
    ASSERT_GT(dialogs.messages().size(), before);
    const host::Message& question = dialogs.messages()[before];
    EXPECT_EQ(question.text, "Print source code?");
    EXPECT_EQ(question.title, "CodeSheet");  // the menu item's name
    EXPECT_EQ(question.icon, host::MessageIcon::Question);
    // Offered beside the project, named after it.
    EXPECT_EQ(dialogs.fileRequests().back().fileName, (folder.path() / "Three-listing.pdf").string());
    EXPECT_TRUE(dialogs.messageTexts().back().starts_with("Printed to ")) << dialogs.messageTexts().back();
    for (const char* part : {"QuillBox CodeListing", "Module: Form1.frm", "Module: Module1.bas",
                             "Module: Class1.cls", "End of source"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    for (const char* closing : {"Project info", "QuillBox-CodeListing index"})
        EXPECT_EQ(text.find(closing), std::string::npos) << closing << " is printed only when asked for";
    // Qt returns null when no override cursor is set, so a busy cursor left behind by printing
    // would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window->findChild<QWidget*>("Form13"));

    // The options are changed between two prints in the same session, so the second print must
    // read them afresh. It also goes through the other menu item, which has to lead to the same
    // listing.
    settings.write("CodeListing", "Summary", "1");
    settings.write("CodeListing", "Header", "Stock");
    const std::string withIndex = printAnswering(Answer::Yes, *action("mnuToolbarCodeSheet"));
    EXPECT_NE(withIndex.find("QuillBox-CodeListing index"), std::string::npos);
    EXPECT_NE(withIndex.find("Stock Three"), std::string::npos);
}

TEST_F(ListingPrinting, TwoPagesPerSheetPutsThePagesSideBySideOnLandscapeSheets) {
    printAnswering(Answer::Yes, *action("mnuCodeSheet"));
    // These fixed names hold only while the two calls of printAnswering are the first in this
    // test.
    const std::string oneUp = (folder.path() / "listing1.pdf").string();
    settings.write("CodeListing", "TwoUp", "1");
    printAnswering(Answer::Yes, *action("mnuCodeSheet"));
    const std::string twoUp = (folder.path() / "listing2.pdf").string();
    const auto pages = PdfPageSizes(oneUp), sheets = PdfPageSizes(twoUp);
    // With three or more pages there is a page 2 for the right half of the first sheet, and a
    // second sheet to check.
    ASSERT_GT(pages.size(), 2u);
    // An odd last page still needs its own sheet: 5 pages give (5 + 1) / 2 = 3.
    EXPECT_EQ(sheets.size(), (pages.size() + 1) / 2);
    const auto [width, height] = pages.front();
    const std::pair<double, double> landscape(height, width);
    EXPECT_EQ(std::count(sheets.begin(), sheets.end(), landscape), std::ssize(sheets));
    // The module heading of page 2, 0.75 in from its paper's edge, in the first sheet's right half.
    const double half = height / 2, scale = std::min(half / width, width / height);
    EXPECT_NEAR(*PdfWordLeft(oneUp, "Module:"), 54, 1);
    // A page is shrunk to fit half the sheet and centred across that half. On Letter, 612 by 792
    // points, half is 396 and the scale is min(0.647, 0.773) = 0.647. The page then fills the
    // half's width, and the heading starts at about 396 + 0 + 54 * 0.647 = 431.
    EXPECT_NEAR(*PdfWordLeft(twoUp, "Module:"), half + (half - scale * width) / 2 + 54 * scale, 1);

    // Going back to one page a sheet must give the first sizes again, which fails if the landscape
    // run leaves its orientation behind.
    settings.write("CodeListing", "TwoUp", "0");
    printAnswering(Answer::Yes, *action("mnuCodeSheet"));
    EXPECT_EQ(PdfPageSizes((folder.path() / "listing3.pdf").string()), pages);
}

// The PDF a reviewer moves through, as the batch front end's: an outline of the modules
// and their procedures, and index page numbers that open their pages (read back by
// pypdf), also two pages to a landscape sheet.
TEST_F(ListingPrinting, ThePdfHasAnOutlineAndIndexLinksAlsoTwoPagesPerSheet) {
    // Opened over the fixture's project, so the listings below are of this one.
    openThroughDialog(QUILLBOX_EXAMPLES_DIR "/StockKeeper.vbp");
    settings.write("CodeListing", "Summary", "1");
    for (const int perSheet : {1, 2}) {
        // The setting is a flag, not a count: one page a sheet writes "0", two write "1".
        settings.write("CodeListing", "TwoUp", std::to_string(perSheet - 1));
        printAnswering(Answer::Yes, *action("mnuCodeSheet"));
        const std::string pdf = (folder.path() / ("listing" + std::to_string(printed_) + ".pdf")).string();
        const std::string readBack =
            "/usr/bin/python3 " QUILLBOX_PDF_OUTLINE_CHECK " --pdf '" + pdf + "' " + std::to_string(perSheet);
        // A result of 0 means the check script ran and exited with success. The command is
        // streamed so that a failure can be run again by hand.
        EXPECT_EQ(std::system(readBack.c_str()), 0) << readBack;
        for (const auto& [width, height] : PdfPageSizes(pdf)) EXPECT_EQ(width > height, perSheet == 2) << pdf;
    }
}

// The PDF's pages are the paper the printer is set to, turned as the printer has it.
TEST_F(ListingPrinting, ThePdfIsOnThePrintersPaper) {
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        std::pair<double, double> points;
    };
    // Sizes are in points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792. Legal is
    // turned, so its 14 inches come first as 1008.
    for (const Case& c : {Case{QPageSize::Letter, QPageLayout::Portrait, {612, 792}},
                          Case{QPageSize::A4, QPageLayout::Portrait, {595, 842}},
                          Case{QPageSize::Legal, QPageLayout::Landscape, {1008, 612}}}) {
        printer.setPageSize(QPageSize(c.paper));
        printer.setPageOrientation(c.orientation);
        printAnswering(Answer::Yes, *action("mnuCodeSheet"));
        const auto pages = PdfPageSizes((folder.path() / ("listing" + std::to_string(printed_) + ".pdf")).string());
        // Without this an empty list would pass the next check, as 0 matches equal 0 pages.
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(std::count(pages.begin(), pages.end(), c.points), std::ssize(pages)) << c.points.first;
    }
}

// A file name is queued here too, but the unchanged request count shows that the file dialog never
// opened. The question being the last message shows that no "Printed to" followed it.
TEST_F(ListingPrinting, NoPrintsNothing) {
    const std::size_t requests = dialogs.fileRequests().size();
    EXPECT_EQ(printAnswering(Answer::No, *action("mnuToolbarCodeSheet")), "");
    EXPECT_EQ(dialogs.fileRequests().size(), requests);
    EXPECT_EQ(dialogs.messageTexts().back(), "Print source code?");
}

TEST_F(ListingPrinting, PrintCodePrintsTheSelectedFileOnly) {
    QListWidget& list = window->projectWindow().list();
    QPushButton* printCode = window->projectWindow().findChild<QPushButton*>("Command2");
    // Rows count from 0, so this is the second file, Module1.bas.
    list.setCurrentRow(1);
    const std::string pdf = (folder.path() / "selected.pdf").string();
    dialogs.answerNext(Answer::Yes);
    dialogs.chooseNextFile(pdf);
    printCode->click();
    const std::string text = PdfText(pdf);
    EXPECT_EQ(Occurrences(text, "Module: "), 1u) << text;
    EXPECT_NE(text.find("Module: Module1.bas"), std::string::npos);

    // Qt keeps the current row when the selection is cleared, so the button must go by the
    // selection. No answer is queued, since no question may come up.
    list.clearSelection();
    const std::size_t asked = dialogs.messages().size();
    printCode->click();
    EXPECT_EQ(dialogs.messages().size(), asked);
}

// A line too wide for the page is cut between characters, never inside one of several
// bytes, so both parts print as the window shows them.
TEST_F(ListingPrinting, AWrappedLineKeepsItsCharactersWhole) {
    struct Case {
        const char* encoding;
        std::string threeCharacters;  // U+65E5 U+672C U+8A9E
    };
    // The first case holds UTF-8 bytes although Windows-1252 is chosen, and must still print as
    // Japanese. The second has 2 bytes a character instead of 3, so a cut at the same byte count
    // falls elsewhere.
    for (const Case& c : {Case{"Windows-1252", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
                          Case{"Shift_JIS", "\x93\xFA\x96\x7B\x8C\xEA"}}) {
        // The encoding is chosen before the file is opened, so that it is in force when the file
        // is read.
        action(("mnuEncoding_" + std::string(c.encoding)).c_str())->trigger();
        std::string line = "    s = \"";
        // Makes 150 characters, 450 bytes in UTF-8 or 300 in Shift_JIS, to force the line to wrap.
        for (int i = 0; i < 50; ++i) line += c.threeCharacters;
        const std::string path = folder.write(std::string("Wide") + c.encoding + ".bas",
                                              "Attribute VB_Name = \"Wide\"\r\nSub Show()\r\n" + line + "\"\r\nEnd Sub\r\n");
        openThroughDialog(path);
        const std::string text = printAnswering(Answer::Yes, *action("mnuCodeSheet"));
        for (const char* character : {"\u65E5", "\u672C", "\u8A9E"})
            EXPECT_EQ(Occurrences(text, character), 50u) << c.encoding << " " << character << "\n" << text;
        // U+FFFD is the mark decoders put in place of broken bytes, so one here would mean a split
        // character.
        EXPECT_EQ(Occurrences(text, "\uFFFD"), 0u) << c.encoding;
    }
}

}  // namespace
}  // namespace quillbox::testing
