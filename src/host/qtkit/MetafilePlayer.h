#pragma once

#include "host/Metafile.h"

#include <QImage>

namespace quillbox::host {

// Draws a metafile's common records (pens, brushes, fonts, lines, polygons, rectangles,
// ellipses, arcs, text, device-independent bitmaps) on a white image of its own size:
// the placeable bounds at 96 dots per inch, or else the window extent it sets. Records
// it does not know are skipped.
QImage PlayMetafile(const Metafile& metafile);

}  // namespace quillbox::host
