#pragma once

#include <QObject>

class QWidget;

namespace quillbox::shell {

// Keeps every window the program shows (tool windows, dialogs, the help window) on the
// screen that holds the main window: a window that would show partly off it is moved,
// and if need be cut, to lie on it.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepOnScreen(QWidget& window) const;

    QWidget& mainWindow_;
};

}  // namespace quillbox::shell
