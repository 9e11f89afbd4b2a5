#pragma once

#include "host/Metafile.h"

#include <QImage>

#include <chrono>
#include <cstddef>

namespace quillbox::host {

// How much drawing one picture may take: a few hundred bytes can ask for minutes. The
// records after the budget is spent are left out.
struct MetafileBudget {
    std::size_t records = 50000;
    std::chrono::milliseconds time{1000};
};

struct PlayedMetafile {
    QImage image;
    bool complete = true;  // false when the budget ran out before the last record
};

// Draws a metafile's common records (pens, brushes, fonts, lines, polygons, rectangles,
// ellipses, arcs, text, device-independent bitmaps) on a white image of its own size:
// the placeable bounds at 96 dots per inch, or else the window extent it sets. Records
// it does not know are skipped. No pen is wider than the frame, and nothing is
// antialiased, so that no record takes long.
PlayedMetafile PlayMetafile(const Metafile& metafile, const MetafileBudget& budget = {});

}  // namespace quillbox::host
