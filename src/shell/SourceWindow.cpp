/*
 * A child window that shows one piece of code and keeps the undecoded text beside what is
 * displayed. setCode is the way new code comes in, and showRow passes through it; showCodeAgain
 * decodes the kept caption and code once more after the encoding has changed. The look is applied
 * separately, by setFontSettings and by the options handed to followCodeView. Closing is subject
 * to the rule given at construction.
 */
#include "shell/SourceWindow.h"

#include "host/qtkit/ShownText.h"
#include "host/qtkit/RgbValue.h"
#include "shell/CodePane.h"
#include "shell/ShellResources.h"
#include "shell/SyntaxHighlighter.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace quillbox::shell {

SourceWindow::SourceWindow(CloseRule closeRule, const host::CodeEncoding& encoding, QWidget* parent)
    : QMdiSubWindow(parent), closeRule_(std::move(closeRule)), encoding_(encoding), text_(new CodePane) {
    setObjectName("Form2");
    setCaption("SourceWindow");
    // An accepted close deletes the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    text_->setObjectName("Text1");
    text_->setFont(QFont("Arial"));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit textMenuRequested(text_->mapToGlobal(at)); });
    setWidget(text_);
}

void SourceWindow::setCaption(const std::string& caption) {
    caption_ = caption;
    setWindowTitle(host::ShownName(encoding_, caption));
}

QPlainTextEdit& SourceWindow::text() const { return *text_; }

void SourceWindow::setCode(std::string_view code, project::LineMap fileLines) {
    code_ = code;
    // New code belongs to no known row until the caller notes one, so a row has to be noted after
    // this call.
    shownRow_.reset();
    text_->setFileLines(std::move(fileLines), std::count(code.begin(), code.end(), '\n'));
    text_->setPlainText(host::ShownCode(encoding_, code));
}

void SourceWindow::showRow(const project::ProcedureRow& row) { setCode(row.code, row.lines); }

// Unlike setCode, this keeps the noted row and the line numbering, since the code itself is the
// same.
void SourceWindow::showCodeAgain() {
    setWindowTitle(host::ShownName(encoding_, caption_));
    text_->setPlainText(host::ShownCode(encoding_, code_));
}

void SourceWindow::setFontSettings(const FontSettings& font) {
    QFont shown = text_->font();
    // A blank name or a size of 0 or less leaves that part of the present font unchanged.
    if (!QString::fromStdString(font.name).trimmed().isEmpty()) shown.setFamily(QString::fromStdString(font.name));
    if (font.size > 0) shown.setPointSize(static_cast<int>(font.size));
    shown.setItalic(font.italic);
    shown.setBold(font.bold);
    text_->setFont(shown);
    if (font.color > 0) host::ApplyTextColor(*text_, font.color);
}

void SourceWindow::followCodeView(const Options& options) {
    // The address is kept, not a copy: the options must outlive this window, and a later
    // applyCodeView reads their values as they are then.
    codeView_ = &options;
    applyCodeView();
}

void SourceWindow::applyCodeView() {
    if (!codeView_) return;
    text_->setLineNumbersShown(codeView_->lineNumbers);
    // Made only when there is none yet, so repeated calls do not stack highlighters on one
    // document.
    if (codeView_->syntaxColours && !highlighter_) highlighter_ = new SyntaxHighlighter(text_->document());
    if (!codeView_->syntaxColours && highlighter_) {
        delete highlighter_;
        highlighter_ = nullptr;
    }
}

QSize SourceWindow::sizeHint() const {
    const QWidget* area = parentWidget();
    if (!area) return QMdiSubWindow::sizeHint();
    // An area of 900 by 600 gives 600 by 400; one of 300 by 300 would give 200 by 200 and is
    // raised to 320 by 200.
    return QSize(area->width() * 2 / 3, area->height() * 2 / 3).expandedTo(QSize(320, 200));
}

void SourceWindow::closeEvent(QCloseEvent* event) {
    if (!closeRule_(*this)) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace quillbox::shell
