#pragma once

#include "shell/Services.h"

#include <QObject>

class QPlainTextEdit;

namespace quillbox::shell {

class MainWindow;

// The main window's Edit menu and the matching "TextMenu" items, on the text pane of
// the active source window. While the active child window has no text pane they do
// nothing.
class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(MainWindow& window, const Services& services);

private:
    // Runs an edit on the target pane, if there is one.
    template <typename Edit>
    void onTarget(Edit edit);

    MainWindow& window_;
};

}  // namespace quillbox::shell
