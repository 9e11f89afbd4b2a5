/*
 * Checks the arithmetic that places and sizes windows, using plain numbers and rectangles without
 * making a window. The expected values settle the details that are easy to change by accident: how
 * halves round, who gets the leftover pixels, and what becomes of a window too large for its area.
 * The tests share no state and can run in any order.
 */
#include "shell/PlaceArithmetic.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace quillbox::shell;

TEST(PlaceArithmetic, CentreOverPutsTheCentresTogetherAndKeepsTheSize) {
    const WindowPlace centred = CentreOver({600, 450, 15000, 10000}, 4001, 3000);
    EXPECT_EQ(centred.left, 6100);  // 600 + (15000 - 4001) / 2 = 6099.5, rounded to even
    // 450 + (10000 - 3000) / 2 = 3950.
    EXPECT_EQ(centred.top, 3950);
    EXPECT_EQ(centred.width, 4001);
    EXPECT_EQ(centred.height, 3000);
    // A window wider than what it is centred over sticks out on both sides: (1000 - 3000) / 2 =
    // -1000, with no cut at the edge.
    EXPECT_EQ(CentreOver({0, 0, 1000, 1000}, 3000, 1000).left, -1000);
}

TEST(PlaceArithmetic, TilingSplitsTheAreaIntoBandsThatShareTheRest) {
    // Three bands of 100 pixels begin at 0, 33 and 66, so the last is 34 wide.
    const std::vector<Rect> columns = TileRects(3, 100, 50, Tiling::SideBySide);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1].x, 33);
    EXPECT_EQ(columns[2].width, 34);
    EXPECT_EQ(columns[2].height, 50);
    const std::vector<Rect> rows = TileRects(2, 100, 51, Tiling::OneAboveTheOther);
    EXPECT_EQ(rows[1].y, 25);
    EXPECT_EQ(rows[1].height, 26);
    EXPECT_EQ(rows[0].width, 100);
    EXPECT_TRUE(TileRects(0, 100, 100, Tiling::SideBySide).empty());

    // 175 windows in 620 pixels: 3 or 4 pixels each, not 3 each and 98 for the last.
    const std::vector<Rect> many = TileRects(175, 800, 620, Tiling::OneAboveTheOther);
    ASSERT_EQ(many.size(), 175u);
    // Carries the end of one band to the start of the next, so a gap or an overlap anywhere fails,
    // and the last band must end exactly at 620.
    int next = 0;
    for (const Rect& band : many) {
        EXPECT_EQ(band.y, next);
        EXPECT_TRUE(band.height == 3 || band.height == 4) << band.height;
        next = band.y + band.height;
    }
    EXPECT_EQ(next, 620);
}

TEST(PlaceArithmetic, TwipsAreFifteenToAPixel) {
    EXPECT_EQ(PixelsFromTwips(420), 28);
    // 50 / 15 is 3.33, which gives 3 whole pixels.
    EXPECT_EQ(PixelsFromTwips(50), 3);
    EXPECT_EQ(TwipsFromPixels(24), 360);
}

TEST(PlaceArithmetic, TilingTakesOnlyAsManyWindowsAsStayReadable) {
    // 600 / 100 leaves room for 6 of the 175 windows. An extent below the minimum still tiles one,
    // no windows give 0, and a minimum of 0 sets no limit.
    const struct {
        int count, extent, minimum, tiled;
    } cases[] = {{3, 600, 100, 3}, {175, 600, 100, 6}, {175, 50, 100, 1}, {0, 600, 100, 0}, {5, 600, 0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadablyTiled(c.count, c.extent, c.minimum), c.tiled) << c.count << " in " << c.extent;
}

TEST(PlaceArithmetic, CascadeStaysInsideTheAreaAndStartsAgainAtTheTopLeft) {
    // The arguments are the window sizes, the area and the step, so the first four windows begin
    // at 0, 10, 20 and 30.
    const std::vector<Rect> rects = CascadeRects({{60, 40}, {60, 40}, {60, 40}, {60, 40}, {200, 300}}, {100, 70}, 10);
    ASSERT_EQ(rects.size(), 5u);
    EXPECT_EQ(rects[1].x, 10);
    EXPECT_EQ(rects[3].x, 30);  // 30 + 40 = 70 still fits
    EXPECT_EQ(rects[3].y, 30);
    // Too large for the area: cut to it, at the top left.
    EXPECT_EQ(rects[4].x, 0);
    EXPECT_EQ(rects[4].width, 100);
    EXPECT_EQ(rects[4].height, 70);
    const std::vector<Rect> many = CascadeRects(std::vector<Size>(175, {60, 40}), {100, 70}, 10);
    for (const Rect& r : many) EXPECT_TRUE(r.x + r.width <= 100 && r.y + r.height <= 70) << r.x << "," << r.y;
    // A fifth step would reach 40, and 40 + 40 = 80 exceeds the height of 70, so the cascade
    // starts again at 0.
    EXPECT_EQ(many[4].x, 0);
}

TEST(PlaceArithmetic, KeptInsideMovesAsLittleAsItTakes) {
    const Rect bounds{0, 0, 800, 600};
    // The second case overshoots to 1000 and 700, so it moves back to 500 and 400. The last is
    // larger than the bounds and is cut to them.
    const struct {
        Rect window, kept;
    } cases[] = {{{10, 20, 300, 200}, {10, 20, 300, 200}},
                 {{700, 500, 300, 200}, {500, 400, 300, 200}},
                 {{-50, -10, 300, 200}, {0, 0, 300, 200}},
                 {{100, 100, 900, 1000}, {0, 0, 800, 600}}};
    for (const auto& c : cases) {
        const Rect kept = KeptInside(c.window, bounds);
        EXPECT_EQ(std::tie(kept.x, kept.y, kept.width, kept.height),
                  std::tie(c.kept.x, c.kept.y, c.kept.width, c.kept.height));
    }
    // The left edge moves from 0 to 1920, while 900 + 100 just meets the bottom at 1000 and stays.
    const Rect offset = KeptInside({0, 900, 100, 100}, {1920, 0, 1280, 1000});  // a second screen
    EXPECT_EQ(offset.x, 1920);
    EXPECT_EQ(offset.y, 900);
}

TEST(PlaceArithmetic, AWindowStepsAsideFromATargetOrAtLeastFromItsLine) {
    const Rect screen{0, 0, 1000, 800};
    const Rect line{100, 300, 500, 20};
    // In the second case only the right side has room: left would need x = -100, above y = -200,
    // and below would end at 900 on a screen of 800. In the third the line covers 300 to 320, so
    // going up to 200 takes 50 pixels and going down to 320 would take 70.
    const struct {
        Rect window, target, stepped;
    } cases[] = {
        // Clear already: stays.
        {{700, 100, 200, 300}, {100, 100, 500, 500}, {700, 100, 200, 300}},
        // Nearest side: to the right of the target.
        {{450, 200, 200, 300}, {100, 100, 500, 500}, {600, 200, 200, 300}},
        // No room beside a target that fills the screen: off its line only, upwards.
        {{200, 250, 200, 100}, {0, 0, 1000, 800}, {200, 200, 200, 100}},
    };
    for (const auto& c : cases) {
        const Rect stepped = SteppedAside(c.window, c.target, line, screen);
        EXPECT_EQ(std::tie(stepped.x, stepped.y, stepped.width, stepped.height),
                  std::tie(c.stepped.x, c.stepped.y, c.stepped.width, c.stepped.height))
            << c.window.x << "," << c.window.y;
    }
}
