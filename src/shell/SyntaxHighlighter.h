#pragma once

#include <QSyntaxHighlighter>

#include <string>

namespace quillbox::shell {

// A text for the tokenizer: one byte per UTF-16 unit, every unit beyond ASCII as 0x80 (a
// letter to it), so that the tokens' byte ranges are the text's positions.
std::string TokenizerText(const QString& text);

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
