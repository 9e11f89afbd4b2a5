/*
 * Lays two upright pages on each landscape sheet and checks both sides of TwoUpSurface: callers
 * measure in full-size page inches, while the RecordingSurface beneath receives scaled positions
 * and font sizes.
 */
#include "host/TwoUpSurface.h"

#include "host/RecordingSurface.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillbox::host {
namespace {

// Letter upright, scaled by 5.5 / 8.5 into a half of Letter landscape, 0.6912 in from the top.
TEST(TwoUpSurfaceTest, PagesGoSideBySideScaledAndAreMeasuredAtTheirOwnSize) {
    std::ostringstream trace;
    RecordingSurface sheets(trace, Orientation::Landscape);
    TwoUpSurface pages(sheets);
    EXPECT_DOUBLE_EQ(pages.rightEdge(), 8.0);
    EXPECT_DOUBLE_EQ(pages.paperHeight(), 11.0);
    EXPECT_DOUBLE_EQ(pages.scale(), 5.5 / 8.5);

    // On the sheet x is 0.5 * 0.6471 = 0.3235 and y is 0.3 * 0.6471 + 0.6912 = 0.8853.
    pages.moveTo(0.5, 0.3);
    pages.print("Head", false);
    EXPECT_DOUBLE_EQ(pages.x(), 0.5 + 4 * 0.08);
    pages.line(0.5, 0.6, pages.rightEdge(), 0.6);
    // Moves to the right half, adding 5.5 to x, so the trace has no "newpage" until the next call.
    pages.newPage();
    pages.moveTo(0.5, 0.3);
    pages.print("Two", true);
    EXPECT_DOUBLE_EQ(pages.y(), 0.3 + 0.17);
    pages.printColumn(11);
    EXPECT_DOUBLE_EQ(pages.x(), 10 * 0.08);
    pages.newPage();
    pages.print("Three", true);
    pages.endDocument();
    EXPECT_EQ(trace.str(),
              "text\t0.3235\t0.8853\tArial\t6.47059\t0\t0\t0\tHead\n"
              "line\t0.3235\t1.0794\t5.1765\t1.0794\n"
              "text\t5.8235\t0.8853\tArial\t6.47059\t0\t0\t0\tTwo\n"
              "newpage\n"
              "text\t0.0000\t0.6912\tArial\t6.47059\t0\t0\t0\tThree\n"
              "enddoc\n");
}

}  // namespace
}  // namespace quillbox::host
