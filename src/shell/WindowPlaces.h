#pragma once

#include "shell/Settings.h"

class QWidget;

namespace quillbox::shell {

// A top-level window's place in twips: the position of its frame and the size of its
// inside, so that ApplyPlace(PlaceOf(w)) leaves it where it is.
WindowPlace PlaceOf(const QWidget& window);
void ApplyPlace(QWidget& window, const WindowPlace& place);

// Moves window so that its centre lies on the centre of mainWindow; its size stays.
void CentreOverMainWindow(QWidget& window, const QWidget& mainWindow);

}  // namespace quillbox::shell
