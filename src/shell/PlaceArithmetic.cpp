#include "shell/PlaceArithmetic.h"

#include <algorithm>
#include <cmath>

namespace quillbox::shell {

int PixelsFromTwips(std::int64_t twips) {
    return static_cast<int>(std::lrint(static_cast<double>(twips) / kTwipsPerPixel));
}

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
    for (int i = 0; i < count; ++i) {
        const int start = edge(i);
        const int size = edge(i + 1) - start;
        rects.push_back(columns ? Rect{start, 0, size, height} : Rect{0, start, width, size});
    }
    return rects;
}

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

}  // namespace quillbox::shell
