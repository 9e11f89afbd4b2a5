#pragma once

class QWidget;

namespace quillbox::host {

// Makes owner the owner of the top-level window: the window stays in front of its
// owner. A null owner releases it. Neither window is re-parented or hidden.
void SetOwner(QWidget& window, QWidget* owner);

// The current owner of the top-level window, or null.
QWidget* OwnerOf(const QWidget& window);

}  // namespace quillbox::host
