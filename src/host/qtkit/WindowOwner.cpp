/*
 * Keeps the owner of a top-level widget as Qt's transient parent, which belongs to the QWindow, so
 * both functions go through window handles.
 */
#include "host/qtkit/WindowOwner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace quillbox::host {

void SetOwner(QWidget& window, QWidget* owner) {
    window.winId();  // the native window must exist to carry an owner
    QWindow* ownerHandle = nullptr;
    if (owner) {
        // The owner needs its native window too, since windowHandle() is null before that.
        owner->winId();
        ownerHandle = owner->windowHandle();
    }
    if (window.windowHandle()->transientParent() != ownerHandle)
        window.windowHandle()->setTransientParent(ownerHandle);
}

QWidget* OwnerOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QWindow* ownerHandle = handle ? handle->transientParent() : nullptr;
    if (!ownerHandle) return nullptr;
    // The search leads from the handle back to its widget; a handle that belongs to no top-level
    // widget gives null.
    for (QWidget* candidate : QApplication::topLevelWidgets())
        if (candidate->windowHandle() == ownerHandle) return candidate;
    return nullptr;
}

}  // namespace quillbox::host
