#pragma once

#include "shell/PlaceArithmetic.h"

class QMdiArea;
class QMdiSubWindow;

namespace quillbox::shell {

// Cascading and tiling the client area's shown windows (minimised ones stay where they
// are), so that every window lies inside the area and shows enough code to read.
void CascadeWindows(QMdiArea& area);
// Tiles as many windows as keep a dozen lines of code (or a readable width side by side)
// each, in front, and cascades the rest behind them.
void TileWindows(QMdiArea& area, Tiling tiling);
// Moves (and cuts) a window that lies partly outside the area's visible part back inside.
void KeepInsideArea(const QMdiArea& area, QMdiSubWindow& window);

}  // namespace quillbox::shell
