/*
 * Measures the MDI area's sub-windows with Qt, hands plain sizes to the rectangle functions and
 * applies what these return. Cascading and tiling share one path: collect the visible windows that
 * are not minimised, compute their rectangles, then place and raise them one after the other, so
 * that the order of the list is also the stacking order. Tiling first cascades the windows that
 * find no room as tiles, then lays the tiles over them.
 */
#include "shell/WindowArrangement.h"

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace quillbox::shell {

namespace {

// Readable: a dozen lines of code above each other, 32 characters side by side.
constexpr int kReadableLines = 12;
constexpr int kReadableCharacters = 32;

// Creation order does not change when windows are raised or activated, so repeating a command
// takes them in the same sequence.
QList<QMdiSubWindow*> ArrangedWindows(const QMdiArea& area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible() && !window->isMinimized()) windows.append(window);
    return windows;
}

// The caption and frame around a window's inside: a cascade's step, and what a tiled
// window needs besides its lines.
int CaptionHeight(const QMdiSubWindow& window) {
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) +
           window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
}

// The smallest width or height at which a tile counts as readable. Side by side, with characters 7
// wide, a frame of 4 and a scroll bar of 17, it is 32 * 7 + 2 * 4 + 17 = 249.
int ReadableExtent(const QMdiSubWindow& window, Tiling tiling) {
    const QWidget& inside = window.widget() ? *window.widget() : static_cast<const QWidget&>(window);
    const QFontMetrics metrics(inside.font());
    const int frame = 2 * window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    if (tiling == Tiling::SideBySide)
        return kReadableCharacters * metrics.averageCharWidth() + frame + scrollBar;
    return kReadableLines * metrics.lineSpacing() + CaptionHeight(window) + frame + scrollBar;
}

void Place(QMdiSubWindow& window, const Rect& r) {
    // Left maximised, the window would not take up the rectangle as a normal window does.
    if (window.isMaximized()) window.showNormal();
    window.setGeometry(r.x, r.y, r.width, r.height);
}

void Cascade(const QList<QMdiSubWindow*>& windows, const QSize& area) {
    // front() below needs at least one window, and TileWindows passes an empty list when all its
    // windows fit as tiles.
    if (windows.isEmpty()) return;
    std::vector<Size> sizes;
    for (const QMdiSubWindow* window : windows) sizes.push_back({window->sizeHint().width(), window->sizeHint().height()});
    const std::vector<Rect> rects = CascadeRects(sizes, {area.width(), area.height()}, CaptionHeight(*windows.front()));
    // Each in front of the one before, so that every caption shows.
    for (qsizetype i = 0; i < windows.size(); ++i) {
        Place(*windows[i], rects[static_cast<std::size_t>(i)]);
        windows[i]->raise();
    }
}

}  // namespace

void CascadeWindows(QMdiArea& area) {
    Cascade(ArrangedWindows(area), area.viewport()->size());
    // The cascade leaves the newest window on top; the active one comes back to the front without
    // changing its place.
    if (QMdiSubWindow* active = area.activeSubWindow()) active->raise();
}

void TileWindows(QMdiArea& area, Tiling tiling) {
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
    if (windows.isEmpty()) return;
    const QSize size = area.viewport()->size();
    const int extent = tiling == Tiling::SideBySide ? size.width() : size.height();
    // The first window's measure stands for all of them. The result also splits the list: with
    // five windows and a result of 3, windows 0 to 2 are tiled and mid(3) cascades 3 and 4.
    const int tiled = ReadablyTiled(static_cast<int>(windows.size()), extent, ReadableExtent(*windows.front(), tiling));
    const std::vector<Rect> rects = TileRects(tiled, size.width(), size.height(), tiling);
    Cascade(windows.mid(tiled), size);
    // The tiled windows in front: the cascaded rest lie behind them, reached by the
    // Window menu.
    for (int i = 0; i < tiled; ++i) {
        Place(*windows[i], rects[static_cast<std::size_t>(i)]);
        windows[i]->raise();
    }
}

void KeepInsideArea(const QMdiArea& area, QMdiSubWindow& window) {
    if (window.isMaximized() || window.isMinimized()) return;
    const QSize size = area.viewport()->size();
    const QRect now = window.geometry();
    // A sub-window's geometry is relative to the viewport, so the bounds start at 0, 0.
    const Rect kept = KeptInside({now.x(), now.y(), now.width(), now.height()}, {0, 0, size.width(), size.height()});
    const QRect inside(kept.x, kept.y, kept.width, kept.height);
    if (inside != now) window.setGeometry(inside);
}

}  // namespace quillbox::shell
