#pragma once

#include <QSyntaxHighlighter>

namespace quillbox::shell {

// Colours a code text with the VB tokenizer: keywords, strings, comments and numbers each
// in a colour of their own; everything else keeps the pane's text colour.
class SyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SyntaxHighlighter(QTextDocument* document);

    static QColor keywordColor() { return QColor(0, 0, 160); }
    static QColor stringColor() { return QColor(163, 21, 21); }
    static QColor commentColor() { return QColor(0, 128, 0); }
    static QColor numberColor() { return QColor(9, 120, 120); }

protected:
    void highlightBlock(const QString& text) override;
};

}  // namespace quillbox::shell
