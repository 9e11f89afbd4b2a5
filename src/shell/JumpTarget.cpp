/*
 * Clears the view of a text pane that a jump has just reached. It works out in global coordinates
 * which part of the pane shows and where the cursor's line lies, then lets SteppedAside give each
 * other visible window its new place.
 */
#include "shell/JumpTarget.h"

#include "shell/PlaceArithmetic.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScreen>

namespace quillbox::shell {

namespace {

Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect GlobalRect(const QWidget& widget, const QRect& local) {
    return QRect(widget.mapToGlobal(local.topLeft()), local.size());
}

// The part of the pane that shows: its viewport, cut to the client area's.
QRect ShownPart(const QPlainTextEdit& pane) {
    QRect shown = GlobalRect(*pane.viewport(), pane.viewport()->rect());
    for (const QWidget* up = pane.parentWidget(); up; up = up->parentWidget())
        if (const auto* area = qobject_cast<const QMdiArea*>(up))
            shown &= GlobalRect(*area->viewport(), area->viewport()->rect());
    return shown;
}

// Minimized windows cover nothing, and popups and tooltips are left where they are.
bool CanStepAside(const QWidget& window, const QWidget& mainWindow) {
    return &window != &mainWindow && window.isVisible() && !window.isMinimized() &&
           !(window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip) &&
           !window.testAttribute(Qt::WA_DontShowOnScreen);
}

}  // namespace

void BringJumpTargetForward(QPlainTextEdit& pane) {
    QWidget& mainWindow = *pane.window();
    mainWindow.raise();
    mainWindow.activateWindow();
    const QRect target = ShownPart(pane);
    const QRect cursor = pane.cursorRect();
    // The line takes the full width of the shown part, not just the cursor's own width.
    const QRect line(target.left(), pane.viewport()->mapToGlobal(cursor.topLeft()).y(), target.width(),
                     cursor.height());
    const QScreen* screen = mainWindow.screen();
    if (!screen || target.isEmpty()) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!CanStepAside(*window, mainWindow)) continue;
        const QRect frame = window->frameGeometry();
        const Rect stepped = SteppedAside(ToRect(frame), ToRect(target), ToRect(line), ToRect(screen->availableGeometry()));
        // Moves by the difference: a frame stepped from x 100 to x 400 adds 300, and an unchanged
        // frame adds nothing.
        window->move(window->pos() + QPoint(stepped.x - frame.x(), stepped.y - frame.y()));
    }
}

}  // namespace quillbox::shell
