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

// How many of count windows tile an extent (the area's height one above the other, its
// width side by side) with at least minimum pixels each: all of them, or as many as fit
// (one at least).
int ReadablyTiled(int count, int extent, int minimum);

struct Size {
    int width = 0;
    int height = 0;
};

// Cascaded places for windows of the given sizes in an area: each one step lower and
// further right than the one before, cut to the area's size; a window that would cross
// the area's right or bottom edge starts again at the top left.
std::vector<Rect> CascadeRects(const std::vector<Size>& windows, Size area, int step);

// A window's place moved (and cut) as little as takes to lie inside bounds.
Rect KeptInside(const Rect& window, const Rect& bounds);

bool Overlap(const Rect& a, const Rect& b);

// Where a window that covers a target steps aside to, inside screen: the nearest place
// to its left, right, top or bottom that leaves the whole target clear; failing that,
// one that leaves its line clear (the part that must show); failing that, where it is.
Rect SteppedAside(const Rect& window, const Rect& target, const Rect& line, const Rect& screen);

}  // namespace quillbox::shell
