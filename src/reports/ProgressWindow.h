#pragma once

#include "host/qt/RepaintPump.h"

#include <QDialog>

#include <string_view>

class QLabel;

namespace quillbox::reports {

// The small window a report tool shows over the main window while it runs: labels that
// say what it is doing, above the version label lblVersie. It has no buttons and no
// close box; the run cannot be cancelled.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    // Centred over the main window (its parent) and shown, not modal.
    void showOverMainWindow();

protected:
    ProgressWindow(QWidget* mainWindow, std::string_view name, std::string_view caption);

    // The next label down; its text changes do not change the window's size.
    QLabel& addLabel(std::string_view name);
    // Label texts are painted when the run yields to the host.
    void yieldToHost() { pump_.yield(); }

private:
    host::RepaintPump pump_;
};

}  // namespace quillbox::reports
