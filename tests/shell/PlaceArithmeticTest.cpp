/*
 * Checks the arithmetic behind window placement on plain numbers, without creating a window. It
 * covers centring one rectangle over another, splitting an area into tiles and converting between
 * twips and pixels, with emphasis on what happens to remainders.
 */
#include "shell/PlaceArithmetic.h"

#include <gtest/gtest.h>

using namespace quillbox::shell;

TEST(PlaceArithmetic, CentreOverPutsTheCentresTogetherAndKeepsTheSize) {
    const WindowPlace centred = CentreOver({600, 450, 15000, 10000}, 4001, 3000);
    EXPECT_EQ(centred.left, 6100);  // 600 + (15000 - 4001) / 2 = 6099.5, rounded to even
    // 450 + (10000 - 3000) / 2 = 3950.
    EXPECT_EQ(centred.top, 3950);
    EXPECT_EQ(centred.width, 4001);
    EXPECT_EQ(centred.height, 3000);
    // A window wider than the one below it gets a negative offset, (1000 - 3000) / 2 = -1000, and
    // is not pushed back to 0.
    EXPECT_EQ(CentreOver({0, 0, 1000, 1000}, 3000, 1000).left, -1000);
}

TEST(PlaceArithmetic, TilingSplitsTheAreaIntoBandsThatShareTheRest) {
    const std::vector<Rect> columns = TileRects(3, 100, 50, Tiling::SideBySide);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1].x, 33);
    // Starts at 0, 33 and 66 leave 100 - 66 = 34 for the last column.
    EXPECT_EQ(columns[2].width, 34);
    EXPECT_EQ(columns[2].height, 50);
    const std::vector<Rect> rows = TileRects(2, 100, 51, Tiling::OneAboveTheOther);
    // 51 does not halve evenly: the first row gets 25 and the second 26.
    EXPECT_EQ(rows[1].y, 25);
    EXPECT_EQ(rows[1].height, 26);
    EXPECT_EQ(rows[0].width, 100);
    EXPECT_TRUE(TileRects(0, 100, 100, Tiling::SideBySide).empty());

    // 175 windows in 620 pixels: 3 or 4 pixels each, not 3 each and 98 for the last.
    const std::vector<Rect> many = TileRects(175, 800, 620, Tiling::OneAboveTheOther);
    ASSERT_EQ(many.size(), 175u);
    int next = 0;
    for (const Rect& band : many) {
        // Each band has to start where the one before ended, so there is neither a gap nor an
        // overlap.
        EXPECT_EQ(band.y, next);
        EXPECT_TRUE(band.height == 3 || band.height == 4) << band.height;
        next = band.y + band.height;
    }
    EXPECT_EQ(next, 620);
}

TEST(PlaceArithmetic, TwipsAreFifteenToAPixel) {
    EXPECT_EQ(PixelsFromTwips(420), 28);
    // 50 / 15 is 3.33, which becomes 3.
    EXPECT_EQ(PixelsFromTwips(50), 3);
    EXPECT_EQ(TwipsFromPixels(24), 360);
}
