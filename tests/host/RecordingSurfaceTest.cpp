#include "host/RecordingSurface.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillbox::host {
namespace {

TEST(RecordingSurfaceTest, TracesCallsWithFixedMetrics) {
    std::ostringstream trace;
    RecordingSurface surface(trace);
    surface.moveTo(0.5, 0.3);
    surface.setFontSize(12);
    surface.setBold(true);
    surface.print("Title\r\n", false);
    // The line end has no width: 5 characters at 12 points are 5 * 0.096.
    EXPECT_DOUBLE_EQ(surface.x(), 0.5 + 5 * 0.096);
    surface.print("", true);
    EXPECT_DOUBLE_EQ(surface.x(), 0);
    EXPECT_DOUBLE_EQ(surface.y(), 0.3 + 0.204);
    surface.line(0.5, 0.6, surface.rightEdge(), 0.6);
    surface.setFontSize(14.5);
    // The line left x at 8.0, past column 3 (2 * 0.116), so the column is taken on the next line.
    surface.printColumn(3);
    EXPECT_DOUBLE_EQ(surface.x(), 2 * 0.116);
    EXPECT_DOUBLE_EQ(surface.y(), 0.6 + 14.5 * 0.017);
    surface.newPage();
    surface.endDocument();
    EXPECT_EQ(trace.str(),
              "text\t0.5000\t0.3000\tArial\t12\t1\t0\t0\tTitle\r\n\n"
              "text\t0.9800\t0.3000\tArial\t12\t1\t0\t0\t\n"
              "line\t0.5000\t0.6000\t8.0000\t0.6000\n"
              "newpage\nenddoc\n");
}

TEST(RecordingSurfaceTest, PrintColumnStaysOnTheLineBeforeTheColumn) {
    std::ostringstream trace;
    RecordingSurface surface(trace);
    surface.moveTo(1.0, 2.0);
    surface.printColumn(45);
    EXPECT_DOUBLE_EQ(surface.x(), 44 * 0.08);
    EXPECT_DOUBLE_EQ(surface.y(), 2.0);
    // A tab counts as one character.
    EXPECT_DOUBLE_EQ(surface.textWidth("a\tb\r\n"), 3 * 0.08);
}

}  // namespace
}  // namespace quillbox::host
