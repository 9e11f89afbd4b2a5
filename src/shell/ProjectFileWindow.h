#pragma once

#include <QDialog>

#include <string_view>

class QPlainTextEdit;

namespace quillbox::shell {

// Form5, the "Show Project Make file" window: the project file's lines, not editable
// in place. Owned by the main window; "&OK" hides it.
class ProjectFileWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProjectFileWindow(QWidget* mainWindow);

    void showText(std::string_view text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* text_;
};

}  // namespace quillbox::shell
