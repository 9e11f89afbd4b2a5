#pragma once

#include "project/ProcedureTable.h"
#include "project/SourceIdentity.h"
#include "shell/Settings.h"

#include <QMdiSubWindow>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;
class QSyntaxHighlighter;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {

class CodePane;

// A child window of the main window showing one code text in its text pane Text1.
// The pane is editable; nothing typed there goes back to the tables or to a file.
class SourceWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // Decides whether a close request goes ahead; the window closes when it returns true.
    using CloseRule = std::function<bool(SourceWindow&)>;

    // Texts show in the encoding, as it is when they are shown.
    SourceWindow(CloseRule closeRule, const host::CodeEncoding& encoding, QWidget* parent = nullptr);

    QPlainTextEdit& text() const;
    CodePane& pane() const { return *text_; }
    // The caption as bytes (file names as the tables hold them); shown decoded.
    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    // The loaded file whose code it shows: its rows are the ones the lists name when it
    // becomes active, whatever its caption says. None for a report screen.
    void setSource(project::SourceIdentity source) { source_ = std::move(source); }
    const project::SourceIdentity& source() const { return source_; }
    // A report screen holds a report's text, captioned with its path: printing and the
    // project window find the reports among these, never among windows that show code.
    void markReportScreen() { reportScreen_ = true; }
    bool isReportScreen() const { return reportScreen_; }
    // Shows a code text: bytes decoded as ShownCode does, CR LF line ends; the file lines
    // number it.
    void setCode(std::string_view code, project::LineMap fileLines = {});
    // Shows a row's code, numbered with its file lines.
    void showRow(const project::ProcedureRow& row);
    // The row chosen from the lists that it shows, noted so that the lists name it again
    // when the window becomes active; any other code text forgets it.
    void noteShownRow(project::RowNumber row) { shownRow_ = row; }
    std::optional<project::RowNumber> shownRow() const { return shownRow_; }
    // Shows the code text again, decoded anew (after the encoding setting changed).
    void showCodeAgain();
    void setFontSettings(const FontSettings& font);
    // A code window follows the options' syntax colours and line numbers from now on;
    // report screens never do.
    void followCodeView(const Options& options);
    void applyCodeView();
    // Two thirds of the client area, so that cascading leaves room to read the code.
    QSize sizeHint() const override;

signals:
    void textMenuRequested(const QPoint& globalPosition);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CloseRule closeRule_;
    const host::CodeEncoding& encoding_;
    CodePane* text_;
    std::string caption_;
    project::SourceIdentity source_;
    bool reportScreen_ = false;
    std::string code_;
    std::optional<project::RowNumber> shownRow_;
    const Options* codeView_ = nullptr;
    QSyntaxHighlighter* highlighter_ = nullptr;
};

}  // namespace quillbox::shell
