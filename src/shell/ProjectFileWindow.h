#pragma once

#include <QDialog>

#include <string_view>

class QPlainTextEdit;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {

// Form5, the "Show Project Make file" window: the project file's lines, not editable
// in place. Owned by the main window; "&OK" hides it.
class ProjectFileWindow : public QDialog {
    Q_OBJECT
public:
    // The texts show in the encoding.
    ProjectFileWindow(QWidget* mainWindow, const host::CodeEncoding& encoding);

    void showText(std::string_view text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const host::CodeEncoding& encoding_;
    QPlainTextEdit* text_;
};

}  // namespace quillbox::shell
