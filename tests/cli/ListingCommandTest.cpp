/*
 * Runs the listing command on the sample project and checks both of its outputs. With --layout it
 * prints a trace, one drawing call per line with tabs between the fields, which the tests search
 * or compare. With -o it writes a PDF, which pdfinfo and pdftotext read back, so those tools must
 * be installed. The two-up test parses a one-up and a two-up trace with Calls, then walks them
 * together, and ExpectOnSheet checks that each call landed where scaling puts it.
 */
#include "support/Occurrences.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using quillbox::testing::Occurrences;
using quillbox::testing::Outcome;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

const std::string& kSample = quillbox::testing::kSampleProject;

TEST(ListingCommand, LayoutOfTheSampleProjectWithItsOptions) {
    const TempFolder folder;
    const Outcome plain = RunCli(folder, "listing " + kSample + " --layout");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // A text call holds x, y, font, point size, three style flags and the text. The first flag is
    // set by --proc-bold below, the second by --remarks-italic.
    EXPECT_TRUE(plain.out.starts_with("text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tQuillBox CodeListing  Stock Keeper\n"));
    // Neither closing section by default: the last code page ends the listing with its footer.
    EXPECT_TRUE(plain.out.ends_with("\tPage 9\nenddoc\n"));
    EXPECT_EQ(plain.out.find("\tIndex\n"), std::string::npos);
    EXPECT_EQ(plain.out.find("\tProject info\n"), std::string::npos);
    // The tab before and the newline after make the match cover the whole text field, so a mention
    // inside a longer text doesn't count.
    for (const char* file : {"frmMain.frm", "frmAbout.frm", "Inventory.bas", "StockItem.cls"})
        EXPECT_EQ(Occurrences(plain.out, std::string("\tModule: ") + file + "\n"), 1u) << file;

    // Options stand on both sides of the project's path, so this also checks that their order
    // doesn't matter. 'F F' reaches the program as one value with a space.
    const Outcome options = RunCli(folder, "listing --index --project-info --proc-bold --proc-large --header-id H "
                                           "--footer-id 'F F' --remarks-italic " + kSample + " --layout");
    ASSERT_EQ(options.exitCode, 0) << options.err;
    EXPECT_NE(options.out.find("\tArial\t12\t1\t0\t0\tProcedure Private Sub Form_Load()\n"), std::string::npos);
    EXPECT_NE(options.out.find("\t0\t0\t1\tQuillBox-CodeListing index\n"), std::string::npos);
    EXPECT_NE(options.out.find("\t0\t0\t1\tQuillBox-CodeListing Project information\n"), std::string::npos);
    EXPECT_NE(options.out.find("\tH Stock Keeper\n"), std::string::npos);
    EXPECT_NE(options.out.find("\tF F\n"), std::string::npos);
    EXPECT_NE(options.out.find("\t0\t1\t0\t' Fill the list from the stock file\n"), std::string::npos);

    const Outcome newPages = RunCli(folder, "listing " + kSample + " --layout --proc-new-page");
    // The margin of 10 demands at least 11 more page breaks, so a stray extra page can't pass for
    // the option's effect.
    EXPECT_GT(Occurrences(newPages.out, "newpage"), Occurrences(plain.out, "newpage") + 10);

    // The code options: line 77 of frmMain.frm, its number in a column of two digits.
    const Outcome code = RunCli(folder, "listing " + kSample + " --layout --line-numbers --mono --syntax");
    ASSERT_EQ(code.exitCode, 0) << code.err;
    // The needle runs over two trace lines: the number 77, then the start of the code text beside
    // it at x 1.57.
    EXPECT_NE(code.out.find("\tLiberation Mono\t10\t0\t0\t0\t77\ntext\t1.5700\t"), std::string::npos);
    EXPECT_NE(code.out.find("\tLiberation Mono\t10\t1\t0\t0\tSub\n"), std::string::npos);
    // Procedure headings must stay in Arial and equal in number: --mono changes the font of the
    // code alone.
    EXPECT_EQ(Occurrences(code.out, "\tArial\t10\t0\t0\t0\tProcedure "), Occurrences(plain.out, "\tArial\t10\t0\t0\t0\tProcedure "));
}

// A trace line's fields; positions and point sizes as numbers.
struct Call {
    std::vector<std::string> fields;
};

// Splitting with getline drops an empty last field, so a call drawing an empty text has one field
// fewer. Both traces lose it alike, and their field counts still agree.
std::vector<Call> Calls(const std::string& trace) {
    std::vector<Call> calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        Call call;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) call.fields.push_back(field);
        calls.push_back(call);
    }
    return calls;
}

// The order matters: ExpectOnSheet uses the value as an index into its offsets.
enum class Field { Same, X, Y, Size };

// Field 0 is the call's name. A text has x, y and size at 1, 2 and 4; a line alternates x and y
// from 1 on. Anything else has to match as written.
Field FieldOf(const std::string& call, std::size_t i) {
    if (call == "text") return i == 1 ? Field::X : i == 2 ? Field::Y : i == 4 ? Field::Size : Field::Same;
    if (call == "line") return i == 0 ? Field::Same : i % 2 == 1 ? Field::X : Field::Y;
    return Field::Same;
}

// The one-up call of a page as it is drawn two to a Letter landscape sheet: scaled by
// 5.5 / 8.5, in the left or right half, 0.6912 in from the sheet's top.
void ExpectOnSheet(const Call& page, const Call& sheet, int pageIndex) {
    constexpr double kScale = 5.5 / 8.5, kTop = (8.5 - 11 * kScale) / 2;
    // Indexed by Field; a size is scaled but not moved. On a right-hand page, a text at 0.5, 0.3
    // in size 10 belongs at 5.5 + 0.3235 = 5.8235 and 0.6912 + 0.1941 = 0.8853, in size 6.4706.
    const double offsets[] = {0, pageIndex % 2 * 5.5, kTop, 0};
    ASSERT_EQ(page.fields.size(), sheet.fields.size()) << page.fields.front();
    for (std::size_t i = 0; i < page.fields.size(); ++i) {
        const Field field = FieldOf(page.fields.front(), i);
        if (field == Field::Same) {
            EXPECT_EQ(page.fields[i], sheet.fields[i]);
        } else {
            const double expected = offsets[static_cast<int>(field)] + kScale * std::stod(page.fields[i]);
            // Positions are printed to four decimals, so rounding in the two traces can add up to
            // about 0.00008; the tolerance leaves room for that.
            EXPECT_NEAR(std::stod(sheet.fields[i]), expected, 2e-4) << "field " << i << " of page " << pageIndex + 1;
        }
    }
}

TEST(ListingCommand, TwoUpDrawsEveryPageAsOneUpDoesTwoToALandscapeSheet) {
    const TempFolder folder;
    // 9 pages, 27 pages, 4 pages: a last sheet with one page and one with two.
    for (const std::string options : {"", " --index --project-info --line-numbers --proc-new-page",
                                      " --selected-only frmAbout.frm --index --project-info"}) {
        const Outcome oneUp = RunCli(folder, "listing " + kSample + " --layout" + options);
        const Outcome twoUp = RunCli(folder, "listing " + kSample + " --layout --two-up" + options);
        ASSERT_EQ(twoUp.exitCode, 0) << twoUp.err;
        const std::vector<Call> pages = Calls(oneUp.out), sheets = Calls(twoUp.out);
        // A newpage stands between pages, not before the first, so 8 of them mean 9 pages.
        // Rounding up gives (9 + 1) / 2 = 5 sheets.
        const std::size_t pageCount = Occurrences(oneUp.out, "newpage\n") + 1;
        EXPECT_EQ(Occurrences(twoUp.out, "newpage\n") + 1, (pageCount + 1) / 2) << options;
        // The sheets hold the pages' calls, less every second page's newpage.
        std::size_t s = 0;
        int page = 0;
        for (const Call& call : pages) {
            // The counter moves on at each newpage. The first makes it 1, a right-hand page on the
            // same sheet, so the call has no counterpart and is skipped. The second makes it 2, a
            // new sheet, and is compared like any other call.
            if (call.fields.front() == "newpage" && ++page % 2 == 1) continue;
            ASSERT_LT(s, sheets.size());
            ExpectOnSheet(call, sheets[s++], page);
        }
        // Catches calls that the sheets hold beyond those of the pages.
        EXPECT_EQ(s, sheets.size());
    }
}

TEST(ListingCommand, TwoUpPrintsLandscapeSheetsOfThePaperAsked) {
    const TempFolder folder;
    const std::string pdf = (folder.path() / "out.pdf").string();
    // Each call overwrites the same PDF, so the returned text describes the latest run.
    const auto info = [&](const std::string& options) {
        const Outcome run = RunCli(folder, "listing " + kSample + options + " -o '" + pdf + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return RunShell(folder, "pdfinfo '" + pdf + "'").out;
    };
    const std::string pages = info(" --paper a4");
    ASSERT_TRUE(std::regex_search(pages, std::regex("Pages: +9\n"))) << pages;
    // Width comes first, as landscape needs: Letter is 11 by 8.5 inches at 72 points each, 792 by
    // 612. Nine pages fill five sheets.
    for (const auto& [paper, size] : {std::pair("a4", "842 x 595 pts"), std::pair("letter", "792 x 612 pts")}) {
        const std::string sheets = info(std::string(" --two-up --paper ") + paper);
        EXPECT_TRUE(std::regex_search(sheets, std::regex("Pages: +5\n"))) << sheets;
        EXPECT_NE(sheets.find(size), std::string::npos) << sheets;
    }
}

TEST(ListingCommand, SelectedOnlyPrintsTheNamedFilesOrNone) {
    const TempFolder folder;
    const Outcome some = RunCli(folder, "listing " + kSample + " --layout --selected-only Inventory.bas,StockItem.cls");
    ASSERT_EQ(some.exitCode, 0) << some.err;
    EXPECT_EQ(Occurrences(some.out, "\tModule: "), 2u);
    EXPECT_NE(some.out.find("\tModule: StockItem.cls\n"), std::string::npos);
    // An empty value selects no file at all, which differs from leaving the option out.
    const Outcome none = RunCli(folder, "listing " + kSample + " --layout --selected-only ''");
    EXPECT_EQ(Occurrences(none.out, "\tModule: "), 0u);
    EXPECT_EQ(Occurrences(none.out, "newpage"), 0u) << "the title page alone";
}

TEST(ListingCommand, WrongUsageAndUnreadablePaths) {
    const TempFolder folder;
    // In turn: no project, no output chosen, both outputs at once, an unknown option, and an
    // option without its value. These exit with 2, while a path that can't be read exits with 1.
    for (const std::string& wrong : {std::string("listing --layout"), "listing " + kSample, "listing " + kSample + " --layout -o x.pdf",
                                     "listing " + kSample + " --layout --bold", "listing " + kSample + " --layout --header-id"})
        EXPECT_EQ(RunCli(folder, wrong).exitCode, 2) << wrong;
    const Outcome missing = RunCli(folder, "listing '" + folder.path().string() + "/none.vbp' --layout");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("none.vbp"), std::string::npos);
}

// The pages of a PDF as pdftotext lays them out.
std::vector<std::string> PdfPages(const TempFolder& folder, const std::string& pdf) {
    std::vector<std::string> pages;
    std::istringstream text(RunShell(folder, "pdftotext -layout -enc UTF-8 '" + pdf + "' -").out);
    // Pdftotext ends each page with a form feed, so splitting there gives one string per page and
    // no empty one at the end.
    for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
    return pages;
}

TEST(ListingCommand, EveryIndexEntryOfTheSampleListingNamesThePageOfItsHeading) {
    const TempFolder folder;
    const std::string pdf = (folder.path() / "Stock listing.pdf").string();
    const Outcome run = RunCli(folder, "listing " + kSample + " --index --project-info --proc-bold -o '" + pdf + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> pages = PdfPages(folder, pdf);
    ASSERT_GT(pages.size(), 5u);
    // The index comes after the project information, and has to fit on this one page for the count
    // below to hold.
    const std::string& index = pages.back();
    ASSERT_NE(index.find("QuillBox-CodeListing index"), std::string::npos) << index;

    // Columns are separated by at least two spaces, so a name with single spaces stays whole.
    // Lines without a number at the end, such as the heading, don't match and are skipped.
    const std::regex row(R"(^\s*(\S.*?)\s{2,}(\S+)\s{2,}(\d+)\s*$)");
    std::istringstream lines(index);
    std::size_t entries = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch fields;
        if (!std::regex_match(line, fields, row)) continue;
        ++entries;
        const std::string name = fields[1], file = fields[2];
        const std::size_t number = std::stoul(fields[3]);
        ASSERT_LE(number, pages.size()) << line;
        // Printed page numbers count from 1, the vector from 0.
        const std::string& page = pages[number - 1];
        EXPECT_NE(page.find(file), std::string::npos) << line << " in the header of page " << number;
        // Characters with a meaning in a regular expression get a backslash first, so the name is
        // matched literally. The parenthesis required after it stops a name from matching a longer
        // one that begins the same way.
        const std::regex heading("Procedure .*" + std::regex_replace(name, std::regex(R"([.^$|()\[\]{}*+?\\])"),
                                                                       R"(\$&)") + R"( ?\()");
        EXPECT_TRUE(std::regex_search(page, heading)) << line << "\n" << page;
    }
    // Without this count the test would pass even if no line matched the row pattern, as the loop
    // would then check nothing.
    EXPECT_EQ(entries, 19u) << index;  // every procedure of the sample
}

}  // namespace
