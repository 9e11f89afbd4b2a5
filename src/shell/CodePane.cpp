/*
 * Shows file line numbers in a child widget that fills the editor's left viewport margin. The
 * gutter leaves its painting to CodePane, which can reach the editor's protected block geometry.
 * Changes of line count, font, size, line map or setting all pass through updateGutterWidth, while
 * scrolls and repaints of the text reach the gutter through updateGutter.
 */
#include "shell/CodePane.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

#include <string>

namespace quillbox::shell {

// A friend of CodePane, since it calls the private gutterWidth and paintGutter. The pane is its
// parent and so deletes it.
class LineNumberGutter : public QWidget {
public:
    explicit LineNumberGutter(CodePane& pane) : QWidget(&pane), pane_(pane) { setObjectName("LineNumbers"); }
    QSize sizeHint() const override { return QSize(pane_.gutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* event) override { pane_.paintGutter(event); }

private:
    CodePane& pane_;
};

namespace {
constexpr int kGutterPadding = 4;  // pixels on each side of the numbers
}

CodePane::CodePane(QWidget* parent) : QPlainTextEdit(parent), gutter_(new LineNumberGutter(*this)) {
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodePane::updateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodePane::updateGutter);
    updateGutterWidth();
}

void CodePane::setFileLines(project::LineMap fileLines, std::int64_t lineCount) {
    fileLines_ = std::move(fileLines);
    lineCount_ = lineCount;
    updateGutterWidth();
    // New numbers may need the same width as the old, so a repaint is asked for in any case.
    gutter_->update();
}

void CodePane::setLineNumbersShown(bool shown) {
    lineNumbersShown_ = shown;
    updateGutterWidth();
}

std::int64_t CodePane::shownLineNumber(int line) const {
    return line >= 0 && line < lineCount_ ? fileLines_.fileLine(static_cast<std::uint32_t>(line)) : 0;
}

// Wide enough for the largest number shown, none when no number is shown.
int CodePane::gutterWidth() const {
    const std::uint32_t last = fileLines_.lastFileLine();
    if (!lineNumbersShown_ || last == 0) return 0;
    const auto digits = static_cast<int>(std::to_string(last).size());
    // If the last number is 1234 and a 9 is 7 pixels wide, the gutter takes 4 * 7 + 8 = 36 pixels.
    return fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits + 2 * kGutterPadding;
}

void CodePane::updateGutterWidth() {
    const int width = gutterWidth();
    // The margin moves the text aside, and the gutter is then laid over the strip this frees; both
    // must use the same width.
    setViewportMargins(width, 0, 0, 0);
    gutter_->setVisible(width > 0);
    const QRect area = contentsRect();
    gutter_->setGeometry(QRect(area.left(), area.top(), width, area.height()));
}

// A nonzero dy means the text scrolled, so the gutter's pixels move along with it; otherwise only
// the band beside the repainted text is redrawn.
void CodePane::updateGutter(const QRect& rect, int dy) {
    if (dy != 0) {
        gutter_->scroll(0, dy);
    } else {
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    }
}

void CodePane::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    updateGutterWidth();
}

void CodePane::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGutterWidth();
}

void CodePane::paintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // The top margin is 0, so the viewport's y values hold in the gutter without conversion.
    auto top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int right = gutter_->width() - kGutterPadding;
    while (block.isValid() && top <= event->rect().bottom()) {
        // The height of the whole block: a wrapped line gets one number, at its first row, and the
        // next number comes below all its rows.
        const auto height = qRound(blockBoundingRect(block).height());
        const std::int64_t number = shownLineNumber(block.blockNumber());
        if (block.isVisible() && number > 0 && top + height >= event->rect().top()) {
            painter.drawText(0, top, right, fontMetrics().height(), Qt::AlignRight,
                             QString::number(number));
        }
        top += height;
        block = block.next();
    }
}

}  // namespace quillbox::shell
