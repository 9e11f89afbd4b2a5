/*
 * Computes window positions and sizes from plain numbers, touching no widget and keeping no state,
 * so each result depends on the arguments alone. Separate functions centre, tile and cascade
 * windows. SteppedAside moves a window off a rectangle it covers: it tries places through
 * NearestBeside, which fits each to the screen with KeptInside and tests it with Overlap.
 */
#include "shell/PlaceArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace quillbox::shell {

// Divides in double so that the fraction reaches lrint, which by default rounds halves to the even
// number: 2.5 gives 2, 3.5 gives 4.
int PixelsFromTwips(std::int64_t twips) {
    return static_cast<int>(std::lrint(static_cast<double>(twips) / kTwipsPerPixel));
}

// A window larger than the main one starts before it: extent 500 over a main window at 0 with
// extent 300 gives -100. Nothing here keeps the result on the screen.
WindowPlace CentreOver(const WindowPlace& mainWindow, std::int64_t width, std::int64_t height) {
    auto centred = [](std::int64_t mainStart, std::int64_t mainExtent, std::int64_t extent) {
        const float start = static_cast<float>(mainStart) + static_cast<float>(mainExtent - extent) / 2.0f;
        return static_cast<std::int64_t>(std::lrint(start));
    };
    return {centred(mainWindow.left, mainWindow.width, width), centred(mainWindow.top, mainWindow.height, height),
            width, height};
}

std::vector<Rect> TileRects(int count, int width, int height, Tiling tiling) {
    std::vector<Rect> rects;
    if (count <= 0) return rects;
    const bool columns = tiling == Tiling::SideBySide;
    const int extent = columns ? width : height;
    // Band i runs from i * extent / count to the next band's start: the pixels that do not
    // divide evenly go one each to bands spread over the area.
    const auto edge = [&](int i) { return static_cast<int>(static_cast<long long>(i) * extent / count); };
    // Extent 1000 in 3 bands has edges 0, 333, 666 and 1000, so sizes 333, 333 and 334. Taking
    // each size from the next edge leaves no gap, and the last band ends exactly at the extent.
    for (int i = 0; i < count; ++i) {
        const int start = edge(i);
        const int size = edge(i + 1) - start;
        rects.push_back(columns ? Rect{start, 0, size, height} : Rect{0, start, width, size});
    }
    return rects;
}

// How many of count windows fit at the minimum size, but at least one: extent 1000 and minimum 300
// give 3 of 5. The early return also keeps clamp's upper bound from falling below 1.
int ReadablyTiled(int count, int extent, int minimum) {
    if (count <= 0 || minimum <= 0) return std::max(count, 0);
    return std::clamp(extent / minimum, 1, count);
}

std::vector<Rect> CascadeRects(const std::vector<Size>& windows, Size area, int step) {
    std::vector<Rect> rects;
    int offset = 0;
    for (const Size& window : windows) {
        const int width = std::min(window.width, area.width);
        const int height = std::min(window.height, area.height);
        // Back to the corner when the window would stick out: 300 by 300 windows in a 500 by 400
        // area with step 40 go to 0, 40, 80, then 0, as 120 + 300 exceeds 400.
        if (offset + width > area.width || offset + height > area.height) offset = 0;
        rects.push_back({offset, offset, width, height});
        offset += step;
    }
    return rects;
}

Rect KeptInside(const Rect& window, const Rect& bounds) {
    // Cut to the bounds first, so that the move below never pushes the top left out.
    const int width = std::min(window.width, bounds.width);
    const int height = std::min(window.height, bounds.height);
    const int x = std::clamp(window.x, bounds.x, bounds.x + bounds.width - width);
    const int y = std::clamp(window.y, bounds.y, bounds.y + bounds.height - height);
    return {x, y, width, height};
}

// Strict comparisons, so rectangles that only share an edge do not overlap; NearestBeside relies
// on this, as its places touch the cleared rectangle.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

namespace {

// The nearest of the four places beside clear (kept inside screen) that overlaps it not.
std::optional<Rect> NearestBeside(const Rect& window, const Rect& clear, const Rect& screen) {
    const Rect beside[] = {{clear.x - window.width, window.y, window.width, window.height},
                           {clear.x + clear.width, window.y, window.width, window.height},
                           {window.x, clear.y - window.height, window.width, window.height},
                           {window.x, clear.y + clear.height, window.width, window.height}};
    std::optional<Rect> nearest;
    long long nearestDistance = 0;
    for (const Rect& place : beside) {
        const Rect kept = KeptInside(place, screen);
        // Fitting to the screen can push a place back over clear: with clear at x 50, a window 200
        // wide goes from -150 to 0 and covers it again.
        if (Overlap(kept, clear)) continue;
        const long long distance = std::llabs(kept.x - window.x) + std::llabs(kept.y - window.y);
        // On equal distances the earlier place wins, in the order left, right, above, below.
        if (!nearest || distance < nearestDistance) {
            nearest = kept;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

Rect SteppedAside(const Rect& window, const Rect& target, const Rect& line, const Rect& screen) {
    if (!Overlap(window, line) && !Overlap(window, target)) return window;
    if (const std::optional<Rect> place = NearestBeside(window, target, screen)) return *place;
    // With no room beside the target, clearing the line alone is the fallback; a window that
    // covers only the target then stays where it is.
    if (Overlap(window, line))
        if (const std::optional<Rect> place = NearestBeside(window, line, screen)) return *place;
    return window;
}

}  // namespace quillbox::shell
