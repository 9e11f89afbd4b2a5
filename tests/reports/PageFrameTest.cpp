/*
 * Checks the header, footer and page break printed around report pages by comparing a recording
 * surface's trace with literal lines. The surface writes its drawing calls into a string stream,
 * one tab-separated line for each text, rule or new page, with places in inches to four decimals,
 * so order and position are checked together. The print state passed alongside carries the page
 * number and the section label from page to page.
 */
#include "reports/PageFrame.h"

#include "host/RecordingSurface.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillbox::reports {
namespace {

TEST(PageFrameTest, BreakPrintsFooterThenHeaderWithSectionLabelAndCountsThePage) {
    std::ostringstream trace;
    host::RecordingSurface surface(trace);
    PrintState state{.pageNumber = 1, .sectionLabel = "A.FRM"};
    // Bold is left on, as a report body might leave it; the first 0 after the font size in the
    // expected lines shows that the frame is printed in regular weight.
    surface.setBold(true);
    PageBreak(surface, state, "Header P", "Footer");
    EXPECT_EQ(trace.str(),
              "line\t0.5000\t10.5000\t8.0000\t10.5000\n"
              "text\t0.5000\t10.6000\tArial\t10\t0\t0\t0\tFooter\n"
              "text\t7.0000\t10.6000\tArial\t10\t0\t0\t0\tPage 1\n"
              "newpage\n"
              "text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tHeader P\n"
              "text\t7.0000\t0.3000\tArial\t10\t0\t0\t0\tA.FRM\n"
              "line\t0.5000\t0.6000\t8.0000\t0.6000\n");
    EXPECT_EQ(state.pageNumber, 2);
    EXPECT_DOUBLE_EQ(surface.x(), 1.25);
    EXPECT_DOUBLE_EQ(surface.y(), 1.0);
}

TEST(PageFrameTest, HeaderWithoutSectionLabelPrintsNoLabel) {
    std::ostringstream trace;
    host::RecordingSurface surface(trace);
    PrintPageHeader(surface, PrintState{}, "Title");
    EXPECT_EQ(trace.str(),
              "text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tTitle\n"
              "line\t0.5000\t0.6000\t8.0000\t0.6000\n");
    EXPECT_DOUBLE_EQ(surface.y(), 1.0);
}

TEST(PageFrameTest, SectionLabelThatWouldPassTheRightEdgeEndsAtIt) {
    // A character counts 0.08 in here: StandardCoating.frm has 19, so it is 1.52 in wide and
    // starts at 8.0 - 1.52 = 6.48.
    const struct {
        const char* label;
        const char* x;
    } cases[] = {{"FORM1.FRM", "7.0000"},            // 0.72 in from 7.0: inside
                 {"TRANSACTION.", "7.0000"},        // 0.96 in: ends at the edge
                 {"TRANSACTION.bas", "6.8000"},     // 1.20 in
                 {"StandardCoating.frm", "6.4800"}};
    for (const auto& c : cases) {
        std::ostringstream trace;
        host::RecordingSurface surface(trace);
        PrintPageHeader(surface, PrintState{.pageNumber = 1, .sectionLabel = c.label}, "H");
        EXPECT_NE(trace.str().find(std::string("text\t") + c.x + "\t0.3000\tArial\t10\t0\t0\t0\t" + c.label + "\n"),
                  std::string::npos)
            << trace.str();
    }
}

}  // namespace
}  // namespace quillbox::reports
