// How the source windows show code: syntax colours and the file's line numbers.
#include "shell/ShellFixture.h"

#include "shell/CodePane.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/SyntaxHighlighter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace quillbox::testing {
namespace {

using shell::SyntaxHighlighter;

// Opens a small module and reads back the colours on screen. The code holds a comment continued by
// " _" and an apostrophe inside a string, two places where colouring each line by itself, or each
// apostrophe as a comment, would go wrong.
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
    // Needs an open source window, as the active one is used without a check.
    QPlainTextEdit& pane() const { return window->sourceWindows().active()->text(); }

    // The colour drawn at a line and column; "" where the pane's text colour shows.
    QString colorAt(int line, int column) const {
        // A Qt syntax highlighter puts its colours in the block's layout, not in the document's
        // own character formats, so a text cursor would not report them. Each range covers start
        // up to, but not including, start + length.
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

    // Turning the colours off must clear them at once; no events are run before the check.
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
    // Written before open(), because the window takes its settings at start. The lower-case names
    // also check that settings are found whatever their case.
    settings.write("options", "syntaxcolours", "0");
    open();
    EXPECT_FALSE(action("mnuSyntaxColours")->isChecked());
    EXPECT_EQ(colorAt(0, 0), QString());
}

// The numbers beside the shown lines, in both window modes.
class LineNumbers : public CodeView, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        settings.write("Options", "LineNumbers", "1");
        settings.write("Options", "No MDI", GetParam() ? "1" : "0");
        start();
        openThroughDialog(folder.write("N.bas", "Attribute VB_Name = \"N\"\r\n"
                                                "Option Explicit\r\n"
                                                "\r\n"
                                                "Sub Main()\r\n"
                                                "    Dim n\r\n"
                                                "\r\n"
                                                "\r\n"
                                                "    n = 1\r\n"
                                                "End Sub\r\n"));
    }
    // One number for each text block shown; 0 stands for a block that has no line in the file.
    std::vector<std::int64_t> shownNumbers() const {
        const auto& code = window->sourceWindows().active()->pane();
        std::vector<std::int64_t> numbers;
        for (int i = 0; i < code.blockCount(); ++i) numbers.push_back(code.shownLineNumber(i));
        return numbers;
    }
};

TEST_P(LineNumbers, ChosenProcedureShowsItsFileLinesUntilTurnedOff) {
    QAction* numbers = action("mnuLineNumbers");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->text(), "Line numbers");
    EXPECT_TRUE(numbers->isChecked());
    EXPECT_EQ(shownNumbers(), (std::vector<std::int64_t>{2, 3, 0}));  // the declarations, then the last CR LF
    auto* procedures = find<QComboBox>("Combo1");
    const int main = procedures->findText("Main");
    // Qt emits activated() only for a user's choice, so setting the index is not enough and the
    // signal is sent by hand.
    procedures->setCurrentIndex(main);
    emit procedures->activated(main);
    ASSERT_TRUE(activeText().startsWith("Sub Main()"));
    EXPECT_EQ(shownNumbers(), (std::vector<std::int64_t>{4, 5, 6, 7, 8, 9, 0}));
    const QWidget& gutter = window->sourceWindows().active()->pane().gutter();
    // isHidden() tells whether the gutter itself was hidden, whatever the state of the windows
    // around it.
    EXPECT_FALSE(gutter.isHidden());
    EXPECT_GT(gutter.width(), 0);

    numbers->trigger();
    EXPECT_EQ(settings.read("Options", "LineNumbers", ""), "0");
    EXPECT_TRUE(gutter.isHidden());
    // The text must move back to the left edge; hiding the gutter without giving up its margin
    // would leave a gap.
    EXPECT_EQ(window->sourceWindows().active()->pane().viewport()->x(),
              window->sourceWindows().active()->pane().contentsRect().x());
}

// True stores "No MDI" as 1, hence the name OneWindow.
INSTANTIATE_TEST_SUITE_P(WindowModes, LineNumbers, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OneWindow" : "FileWindows"; });

// Nothing is stored under "LineNumbers" here, so this checks the default.
TEST_F(CodeView, NewSettingsShowNoNumbers) {
    open();
    EXPECT_FALSE(action("mnuLineNumbers")->isChecked());
    EXPECT_TRUE(window->sourceWindows().active()->pane().gutter().isHidden());
}

}  // namespace
}  // namespace quillbox::testing
