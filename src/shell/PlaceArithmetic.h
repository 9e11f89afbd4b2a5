#pragma once

#include "shell/Settings.h"

#include <cstdint>
#include <vector>

namespace quillbox::shell {

// The arithmetic of window places, in plain C++: twips and pixels, centring, tiling.
// Window places are kept in twips: 15 to a pixel at the standard 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

int PixelsFromTwips(std::int64_t twips);
inline std::int64_t TwipsFromPixels(int pixels) { return std::int64_t{pixels} * kTwipsPerPixel; }

// Where a window of the given size goes so that its centre lies on the main window's
// centre (in single precision, rounded to whole twips); its size stays.
WindowPlace CentreOver(const WindowPlace& mainWindow, std::int64_t width, std::int64_t height);

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class Tiling { OneAboveTheOther, SideBySide };

// Splits an area of width x height into count bands as equal as whole pixels allow: their
// sizes differ by one pixel at most.
std::vector<Rect> TileRects(int count, int width, int height, Tiling tiling);

}  // namespace quillbox::shell
