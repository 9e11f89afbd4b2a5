#pragma once

#include "project/LineMap.h"

#include <QPlainTextEdit>


namespace quillbox::shell {

// A source window's text pane: plain text with, when asked, a gutter at its left that shows
// the number each line has in its file.
class CodePane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodePane(QWidget* parent = nullptr);

    // Where the first lineCount shown lines stand in their file; empty for a text of no file.
    void setFileLines(project::LineMap fileLines, std::int64_t lineCount);
    void setLineNumbersShown(bool shown);
    // The number shown beside a line (from 0); 0 for none.
    std::int64_t shownLineNumber(int line) const;
    QWidget& gutter() const { return *gutter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class LineNumberGutter;
    int gutterWidth() const;
    void updateGutterWidth();
    void updateGutter(const QRect& rect, int dy);
    void paintGutter(QPaintEvent* event);

    QWidget* gutter_;
    project::LineMap fileLines_;
    std::int64_t lineCount_ = 0;
    bool lineNumbersShown_ = false;
};

}  // namespace quillbox::shell
