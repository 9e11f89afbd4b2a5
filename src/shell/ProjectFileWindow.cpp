#include "shell/ProjectFileWindow.h"

#include "host/qtkit/ShownText.h"
#include "shell/VersionAndCloseRow.h"

#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox::shell {

ProjectFileWindow::ProjectFileWindow(QWidget* mainWindow, const host::CodeEncoding& encoding)
    : QDialog(mainWindow), encoding_(encoding) {
    setObjectName("Form5");
    setWindowTitle("QuillBox");
    auto* frame = new QGroupBox("Project Mak-file", this);
    frame->setObjectName("Frame1");
    text_ = new QPlainTextEdit(frame);
    text_->setObjectName("MakeText");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->installEventFilter(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(text_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(VersionAndCloseRow(*this, "TerugKnop", "&OK"));
    resize(520, 440);
}

void ProjectFileWindow::showText(std::string_view text) { text_->setPlainText(host::ShownCode(encoding_, text)); }

// The button is looked up by the name that the constructor passes to VersionAndCloseRow, so the
// two strings must stay equal.
bool ProjectFileWindow::eventFilter(QObject* watched, QEvent* event) {
    // The text is for reading: focus goes on to the OK button.
    if (watched == text_ && event->type() == QEvent::FocusIn) findChild<QPushButton*>("TerugKnop")->setFocus();
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillbox::shell
