// How the source windows show code: syntax colours and the file's line numbers.
#include "shell/ShellFixture.h"

#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/SyntaxHighlighter.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace quillbox::testing {
namespace {

using shell::SyntaxHighlighter;

class CodeView : public ShellFixture {
protected:
    void open() {
        start();
        openThroughDialog(folder.write("M.bas", "Sub Main()\r\n"
                                                "    Dim n As Long ' count _\r\n"
                                                "      still a comment\r\n"
                                                "    n = &HFF: s = \"it's\"\r\n"
                                                "End Sub\r\n"));
        ASSERT_TRUE(activeText().startsWith("Sub Main()")) << activeText().toStdString();
    }
    QPlainTextEdit& pane() const { return window->sourceWindows().active()->text(); }

    // The colour drawn at a line and column; "" where the pane's text colour shows.
    QString colorAt(int line, int column) const {
        const QTextBlock block = pane().document()->findBlockByNumber(line);
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (column >= range.start && column < range.start + range.length)
                return range.format.foreground().color().name();
        }
        return {};
    }
    static QString name(const QColor& color) { return color.name(); }
    void expectColoured() const {
        EXPECT_EQ(colorAt(0, 0), name(SyntaxHighlighter::keywordColor()));   // Sub
        EXPECT_EQ(colorAt(0, 4), QString());                           // Main
        EXPECT_EQ(colorAt(1, 10), name(SyntaxHighlighter::keywordColor()));  // As
        EXPECT_EQ(colorAt(1, 21), name(SyntaxHighlighter::commentColor()));
        EXPECT_EQ(colorAt(2, 8), name(SyntaxHighlighter::commentColor()));   // the continued comment
        EXPECT_EQ(colorAt(3, 8), name(SyntaxHighlighter::numberColor()));    // &HFF
        EXPECT_EQ(colorAt(3, 20), name(SyntaxHighlighter::stringColor()));   // "it's"
    }
};

TEST_F(CodeView, CodeIsColouredUntilSyntaxColoursIsTurnedOffAndStoredSo) {
    open();
    QAction* colours = action("mnuSyntaxColours");
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->text(), "Syntax colours");
    EXPECT_TRUE(colours->isChecked());
    expectColoured();

    colours->trigger();
    EXPECT_EQ(settings.read("Options", "SyntaxColours", ""), "0");
    EXPECT_EQ(colorAt(0, 0), QString());
    EXPECT_EQ(colorAt(1, 21), QString());

    colours->trigger();
    QCoreApplication::processEvents();  // a new highlighter colours the text after the event
    EXPECT_EQ(settings.read("Options", "SyntaxColours", ""), "1");
    expectColoured();
}

TEST_F(CodeView, StoredChoiceIsTakenAtStart) {
    settings.write("options", "syntaxcolours", "0");
    open();
    EXPECT_FALSE(action("mnuSyntaxColours")->isChecked());
    EXPECT_EQ(colorAt(0, 0), QString());
}

}  // namespace
}  // namespace quillbox::testing
