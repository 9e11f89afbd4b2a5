#pragma once

#include <QDialog>

namespace quillbox::shell {

// The about box: the program's icon, name and version, and an OK button; OK or Esc
// closes it. Not modal; owned by the main window.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* mainWindow);
};

}  // namespace quillbox::shell
