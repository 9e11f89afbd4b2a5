#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace quillbox::shell {

// Every window the program shows besides the main window (tool windows, dialogs, the help
// window) as it shows: kept on the screen that holds the main window (a window that would
// show partly off it is moved, and if need be cut, to lie on it), and, unless it is modal,
// given the exit item's key, which works there as in the main window.
class ShownWindows : public QObject {
public:
    ShownWindows(QWidget& mainWindow, QAction& exit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOnScreen(QWidget& window) const;

    QWidget& mainWindow_;
    QAction& exit_;
};

}  // namespace quillbox::shell
