/*
 * Reacts to windows at the moment they are shown, through an event filter on the whole
 * application. For a qualifying top-level window, eventFilter first has keepOnScreen fit it to the
 * main window's screen, then adds the exit action where it belongs. The show event itself is
 * passed on.
 */
#include "shell/ShownWindows.h"

#include "shell/PlaceArithmetic.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace quillbox::shell {

ShownWindows::ShownWindows(QWidget& mainWindow, QAction& exit) : QObject(&mainWindow), mainWindow_(mainWindow), exit_(exit) {
    qApp->installEventFilter(this);
}

bool ShownWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (window->isWindow() && window != &mainWindow_ && type != Qt::Popup && type != Qt::ToolTip) {
            keepOnScreen(*window);
            if (!window->isModal() && !window->actions().contains(&exit_)) window->addAction(&exit_);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ShownWindows::keepOnScreen(QWidget& window) const {
    const QScreen* screen = mainWindow_.screen();
    if (!screen) return;
    // A window shown for the first time has no frame yet: it will get one like the main
    // window's.
    QRect frame = window.frameGeometry();
    if (frame == window.geometry()) {
        const QRect mainFrame = mainWindow_.frameGeometry();
        const QRect mainInside = mainWindow_.geometry();
        // With the main window's frame at 100,100 and its inside at 108,130, the left and top
        // edges move out by 8 and 30.
        frame.adjust(mainFrame.left() - mainInside.left(), mainFrame.top() - mainInside.top(),
                     mainFrame.right() - mainInside.right(), mainFrame.bottom() - mainInside.bottom());
    }
    const QRect bounds = screen->availableGeometry();
    const Rect kept = KeptInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                 {bounds.x(), bounds.y(), bounds.width(), bounds.height()});
    // resize takes the size without the frame, so only the excess comes off: a 1000 wide frame
    // around 984, cut to 900, leaves 884.
    if (kept.width < frame.width() || kept.height < frame.height())
        window.resize(window.width() - (frame.width() - kept.width), window.height() - (frame.height() - kept.height));
    // pos and move both refer to the frame's corner, so the same shift applies.
    if (kept.x != frame.x() || kept.y != frame.y()) window.move(window.pos() + QPoint(kept.x - frame.x(), kept.y - frame.y()));
}

}  // namespace quillbox::shell
