/*
 * Checks how PrintTextBlock breaks, styles and pages listing text by running it against a surface
 * that records its calls as text. The small cases compare that trace, or the lines PrintedLines
 * gets out of it, with expectations written out by hand. The larger ones also run the same input
 * through PrintTextBlockByCharacters, a character walk that serves as the reference, and require
 * equal traces. Two derived surfaces vary the character widths and count the measured bytes, so
 * both the result and its cost are held.
 */
#include "printing/TextBlock.h"

#include "printing/ListingFixture.h"
#include "support/TextBlockOracle.h"

#include <gtest/gtest.h>

#include <random>

namespace quillbox::printing {
namespace {

using testing::PrintedLines;
using testing::RecordingPage;

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// Prints the text from 1.0 in down at x = 1.25. The "1.2500" handed to PrintedLines is that same x
// as the trace writes it, so the two must change together. A new RecordingPage per call keeps page
// number, font and trace from carrying over between cases.
std::vector<std::string> LinesOf(std::string_view text, bool remarksItalic = false) {
    RecordingPage run;
    run.page.remarksItalic = remarksItalic;
    PrintTextBlock(run.page, text, 1.0, 1.25);
    return PrintedLines(run.trace.str(), "1.2500");
}

// At 10 pt a line of 81 characters is 6.48 in wide and fits; the 82nd makes it too wide.
TEST(TextBlockTest, BreakRules) {
    const std::string x81 = Repeat('x', 81);
    struct Case {
        const char* rule;
        std::string text;
        std::vector<std::string> lines;
    };
    // The "=>" in these lists stands for the continuation prefix, which is as wide as three
    // characters. A continuation therefore reaches the 82nd character after 79 of its own: 82 x
    // and 80 z print as 82 x, then 79 z, then the one z left. The same three count toward the four
    // characters a blank must leave, so a blank straight after the prefix (3 + 1 = 4) is a valid
    // cut while "ab " (2 + 1 = 3) is not.
    const std::vector<Case> cases = {
        {"a line that fits is printed as it is", "Dim a As Long\r\n\r\nb = 1", {"Dim a As Long", "", "b = 1"}},
        {"exactly 81 characters fit", x81 + "\r\n", {x81}},
        {"no blank: cut after the character that made it too wide, nothing lost",
         Repeat('x', 100) + "\r\n", {Repeat('x', 82), "=>" + Repeat('x', 18)}},
        {"the last blank before the width", "alpha " + Repeat('y', 90) + "\r\n",
         {"alpha ", "=>" + Repeat('y', 79), "=>" + Repeat('y', 11)}},
        {"a blank leaving 3 characters is not used", "ab " + Repeat('y', 90) + "\r\n",
         {"ab " + Repeat('y', 79), "=>" + Repeat('y', 11)}},
        {"a blank leaving 4 characters is used", "abc " + Repeat('y', 90) + "\r\n",
         {"abc ", "=>" + Repeat('y', 79), "=>" + Repeat('y', 11)}},
        {"the blank that made the line too wide ends it", x81 + " tail\r\n", {x81 + " ", "=>tail"}},
        {"the prefix counts in the width", Repeat('x', 82) + Repeat('z', 80) + "\r\n",
         {Repeat('x', 82), "=>" + Repeat('z', 79), "=>z"}},
        {"the prefix counts as characters before a blank", Repeat('x', 82) + "a " + Repeat('z', 90) + "\r\n",
         {Repeat('x', 82), "=>a ", "=>" + Repeat('z', 79), "=>" + Repeat('z', 11)}},
        {"a blank right after the prefix leaves 4 characters", Repeat('x', 82) + " " + Repeat('z', 90) + "\r\n",
         {Repeat('x', 82), "=> ", "=>" + Repeat('z', 79), "=>" + Repeat('z', 11)}},
        {"a tab is a character like any other", "\t" + Repeat('t', 85) + "\r\n", {"\t" + Repeat('t', 81), "=>tttt"}},
        {"a cut right before CR LF leaves an empty continuation", Repeat('x', 82) + "\r\n",
         {Repeat('x', 82), "=>"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinesOf(c.text), c.lines) << c.rule;
}

TEST(TextBlockTest, RemarksInItalicsFromTheApostropheAlsoInsideStrings) {
    // PrintedLines sets the italic part of a line between slashes. Italics last to the end of the
    // line, so MsgBox is upright again after the remark above it.
    EXPECT_EQ(LinesOf("x = 1 ' one\r\nMsgBox \"it's\"\r\n' all remark\r\n", true),
              (std::vector<std::string>{"x = 1 /' one/", "MsgBox \"it/'s\"/", "/' all remark/"}));
    EXPECT_EQ(LinesOf("x = 1 ' one\r\n"), std::vector<std::string>{"x = 1 ' one"});
}

TEST(TextBlockTest, ContinuationWithApostropheKeepsItsPrefixWithoutTheArrow) {
    RecordingPage run;
    run.page.remarksItalic = true;
    PrintTextBlock(run.page, Repeat('x', 82) + "ab 'c\r\n", 1.0, 1.25);
    // The prefix is a tab and ">>" in the text font, sent in the same call as "ab ". These six
    // characters at 0.08 in each put the italic part at 1.25 + 0.48 = 1.73.
    EXPECT_EQ(run.trace.str(),
              "text\t1.2500\t1.0000\tArial\t10\t0\t0\t0\t" + Repeat('x', 82) + "\n"
              "text\t1.2500\t1.1700\tArial\t10\t0\t0\t0\t\t>>ab \n"
              "text\t1.7300\t1.1700\tArial\t10\t0\t1\t0\t'c\n");
}

TEST(TextBlockTest, ContinuationPrintsTheArrowInSymbolThenTheText) {
    RecordingPage run;
    PrintTextBlock(run.page, Repeat('x', 83) + "\r\n", 2.0, 1.25);
    // The arrow piece is three characters (blank, 0xDE, blank) and takes 0.24 in, so the text
    // resumes at 1.25 + 0.24 = 1.49.
    EXPECT_EQ(run.trace.str(),
              "text\t1.2500\t2.0000\tArial\t10\t0\t0\t0\t" + Repeat('x', 82) + "\n"
              "text\t1.2500\t2.1700\tSymbol\t10\t0\t0\t0\t \xDE \n"
              "text\t1.4900\t2.1700\tArial\t10\t0\t0\t0\tx\n");
}

TEST(TextBlockTest, ALineThatWouldCrossTheBottomGoesToTheNextPageInTheBodyFont) {
    RecordingPage run;
    // The font left on the surface brings about this break: at 10 pt the line would end at 9.8 +
    // 0.17 = 9.97, still above the bottom at 10.0. In the trace the footer keeps the 12 pt size,
    // while the new header and the line itself are in 10 pt.
    run.surface.setFontSize(12);
    run.surface.setBold(true);
    PrintTextBlock(run.page, "Procedure Sub A()", 9.8, 1.0);
    EXPECT_EQ(run.trace.str(),
              "line\t0.5000\t10.5000\t8.0000\t10.5000\n"
              "text\t0.5000\t10.6000\tArial\t12\t0\t0\t0\tFooter\n"
              "text\t7.0000\t10.6000\tArial\t12\t0\t0\t0\tPage 1\n"
              "newpage\n"
              "text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tHeader P\n"
              "text\t7.0000\t0.3000\tArial\t10\t0\t0\t0\tA.BAS\n"
              "line\t0.5000\t0.6000\t8.0000\t0.6000\n"
              "text\t1.0000\t1.0000\tArial\t10\t0\t0\t0\tProcedure Sub A()\n");
    EXPECT_EQ(run.progress.pages, std::vector<std::string>{"Page 2"});
    EXPECT_EQ(run.state.pageNumber, 2);
}

TEST(TextBlockTest, ALineEndingJustAboveTheBottomStaysOnThePage) {
    RecordingPage run;
    // Two lines of 0.17 in end 1e-9 above 10.0. The tiny gap keeps rounding in the sum from
    // deciding the outcome.
    PrintTextBlock(run.page, "a\r\nb\r\n", 10.0 - 2 * 0.17 - 1e-9, 1.25);
    EXPECT_EQ(run.trace.str().find("newpage"), std::string::npos);
}

TEST(TextBlockTest, StopsBeforeTheNextLineOncePrintingIsOff) {
    RecordingPage run;
    run.progress.cancelAfter("now", 0);
    // This triggers the cancel set up above before the block starts, yet "one" is still printed,
    // because the stop takes effect between lines.
    run.progress.showItem("now");
    PrintTextBlock(run.page, "one\r\ntwo\r\nthree\r\n", 1.0, 1.25);
    EXPECT_EQ(PrintedLines(run.trace.str(), "1.2500"), std::vector<std::string>{"one"});
    // With the trace emptied, the next check sees just what the second call adds. That must be
    // nothing, not even a first line: printing stays off from one block to the next.
    run.trace.str("");
    PrintTextBlock(run.page, "four\r\n", 1.0, 1.25);
    EXPECT_EQ(run.trace.str(), "");
}

// Characters of different widths, so that halving meets lines that are not simple counts.
class ProportionalSurface : public host::RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;

protected:
    // The width depends on the byte value modulo 9, from 0.03 to 0.11 in at 10 pt: 'a' is 97, 97 %
    // 9 = 7, so it takes 0.10 in, or 0.12 in at 12 pt. CR and LF take no width.
    double measure(std::string_view text, const host::PrintFont& font) const override {
        double width = 0;
        for (const char c : text)
            if (c != '\r' && c != '\n') width += (0.03 + 0.01 * (static_cast<unsigned char>(c) % 9)) * font.size / 10;
        return width;
    }
};

// Both walks of a block get the same inputs, since the random draws happen before the inner loop,
// and each walk has its own surface, state and progress. Start positions run to 10.2, so some
// blocks begin below the bottom and must change page at once. The fixed seed makes a failing block
// repeatable.
template <typename Surface>
void ExpectSameAsCharacterWalk(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> startY(1.0, 10.2);
    for (int block = 0; block < 1500; ++block) {
        const std::string text = testing::GeneratedBlock(random);
        const double y = startY(random);
        const bool italic = random() % 2 == 0;
        const double size = random() % 3 == 0 ? 12 : 10;
        const double x = random() % 2 == 0 ? 1.0 : 1.25;
        std::string traces[2];
        for (int walk = 0; walk < 2; ++walk) {
            std::ostringstream trace;
            Surface surface(trace);
            reports::PrintState state{.pageNumber = 3, .sectionLabel = "F.FRM"};
            testing::ScriptedListingProgress progress;
            ListingPage page{surface, state, progress, progress, "H", "F", italic};
            surface.setFontSize(size);
            if (walk == 0) PrintTextBlock(page, text, y, x);
            else testing::PrintTextBlockByCharacters(page, text, y, x);
            // The final position and page number join the trace, so walks that print alike but
            // leave the page in a different state still fail.
            trace << "end\t" << surface.x() << '\t' << surface.y() << '\t' << state.pageNumber << '\n';
            traces[walk] = trace.str();
        }
        ASSERT_EQ(traces[0], traces[1]) << "block " << block << ":\n" << text;
    }
}

TEST(TextBlockTest, SameTraceAsTheCharacterWalkOnGeneratedBlocks) {
    ExpectSameAsCharacterWalk<host::RecordingSurface>(7);
    ExpectSameAsCharacterWalk<ProportionalSurface>(11);
}

// Adds up the bytes it is asked to measure.
class CountingSurface : public host::RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    mutable std::size_t measuredBytes = 0;

protected:
    double measure(std::string_view text, const host::PrintFont& font) const override {
        measuredBytes += text.size();
        return RecordingSurface::measure(text, font);
    }
};

// A line of thousands of characters (a generated string constant, a pasted blob) breaks as the
// character walk breaks it, and each printed piece costs about what a short line costs.
TEST(TextBlockTest, AVeryLongLineBreaksAsTheWalkDoesWithoutMeasuringItsRestEachTime) {
    std::mt19937 random(5);
    std::string text = "x = \"";
    while (text.size() < 6000) text += testing::GeneratedBlock(random).substr(0, 40) + (random() % 3 ? "" : " ");
    // Removing the line ends turns the generated pieces into one line of at least 6000 characters.
    std::erase(text, '\r');
    std::erase(text, '\n');
    text += "\"\r\nDone\r\n";
    std::string traces[2];
    for (int walk = 0; walk < 2; ++walk) {
        RecordingPage run;
        if (walk == 0) PrintTextBlock(run.page, text, 1.0, 1.25);
        else testing::PrintTextBlockByCharacters(run.page, text, 1.0, 1.25);
        traces[walk] = run.trace.str();
    }
    EXPECT_EQ(traces[0], traces[1]);

    const std::string blob(200000, 'b');
    std::ostringstream trace;
    CountingSurface surface(trace);
    reports::PrintState state{.pageNumber = 1, .sectionLabel = "A.BAS"};
    testing::ScriptedListingProgress progress;
    ListingPage page{surface, state, progress, progress, "H", "F", false};
    PrintTextBlock(page, blob + "\r\n", 1.0, 1.25);
    // The blob breaks into about 2530 pieces of 79 characters. Measuring the whole rest for each
    // piece would add up to some 250 million bytes, far over this limit of 20 million.
    EXPECT_LT(surface.measuredBytes, 100 * blob.size());
}

}  // namespace
}  // namespace quillbox::printing
