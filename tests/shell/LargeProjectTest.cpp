// A project of many files: the main window answers while its file windows are made.
#include "shell/ShellFixture.h"

#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTest>

namespace quillbox::testing {
namespace {

// Must stay above the number of windows made at once on opening, or the check that some are still
// to come fails.
constexpr int kFiles = 40;

class LargeProject : public ShellFixture {
protected:
    // Each module has one attribute line and one procedure and no declarations, so its list reads
    // "(attributes)", "RunN" and the procedure is at index 1.
    std::string writeProject() {
        std::string vbp = "Type=Exe\r\n";
        for (int i = 1; i <= kFiles; ++i) {
            const std::string name = "M" + std::to_string(i);
            folder.write(name + ".bas", "Attribute VB_Name = \"" + name + "\"\r\nSub Run" + std::to_string(i) +
                                            "()\r\nEnd Sub\r\n");
            vbp += "Module=" + name + "; " + name + ".bas\r\n";
        }
        return folder.write("Large.vbp", vbp);
    }
    // Lets the event loop run until every file window is made.
    bool waitForEveryWindow() {
        // Has to be called before the event loop gets to run after an open, as a signal sent
        // earlier would be missed. Gives false when the signal does not come within 5000 ms.
        bool made = false;
        QObject::connect(&window->sourceWindows(), &shell::SourceWindows::pendingWindowsMade, [&] { made = true; });
        return QTest::qWaitFor([&] { return made; }, 5000);
    }
    // Counts the windows that exist in the MDI area. SourceWindows::count() differs: it already
    // includes the files whose windows are still to be made.
    int madeWindows() const { return static_cast<int>(window->mdiArea().subWindowList().size()); }
};

TEST_F(LargeProject, TheFirstWindowsComeAtOnceAndTheOthersWithoutTakingTheActiveWindow) {
    start();
    openThroughDialog(writeProject());
    EXPECT_EQ(window->sourceWindows().count(), kFiles);
    EXPECT_LT(madeWindows(), kFiles);  // the first file windows
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: M1.bas");
    EXPECT_EQ(items("Combo1"), (QStringList{"(attributes)", "Run1"}));
    // Fixes an entry to compare with later: filling the lists again for each new window would lose
    // it.
    find<QComboBox>("Combo1")->setCurrentIndex(1);

    ASSERT_TRUE(waitForEveryWindow());
    EXPECT_EQ(madeWindows(), kFiles);
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: M1.bas");
    EXPECT_EQ(find<QComboBox>("Combo1")->currentIndex(), 1);  // the lists were left alone
    const QStringList made = captions();
    EXPECT_EQ(made[0], "1: M1.bas");
    EXPECT_EQ(made[kFiles - 1], QString("%1: M%1.bas").arg(kFiles));
    EXPECT_EQ(window->sourceWindows().windows().back()->text().toPlainText(),
              QString("Sub Run%1()\nEnd Sub\n").arg(kFiles));
}

TEST_F(LargeProject, ListingTheWindowsMakesThemAllInFileOrder) {
    start();
    openThroughDialog(writeProject());
    // No waiting here: asking for the captions is itself what makes the windows still pending, and
    // in file order.
    const QStringList all = captions();
    ASSERT_EQ(all.size(), kFiles);
    for (int i = 1; i <= kFiles; ++i) EXPECT_EQ(all[i - 1], QString("%1: M%1.bas").arg(i));
}

TEST_F(LargeProject, ClosingTheWindowsBeforeTheyAreAllMadeLeavesNone) {
    start();
    openThroughDialog(writeProject());
    action("MenuSluitMDI")->trigger();
    // Lets the event loop run, so that any window making still queued would happen now and show up
    // in the counts below.
    QTest::qWait(50);
    EXPECT_EQ(madeWindows(), 0);
    EXPECT_EQ(window->sourceWindows().count(), 0);
    EXPECT_EQ(window->windowTitle(), "QuillBox");
}

}  // namespace
}  // namespace quillbox::testing
