// Settings read at start and "Save screen position", through the INI settings store.
#include "shell/ShellFixture.h"

#include "host/qt/QtSettingsStore.h"
#include "shell/MenuNames.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QPlainTextEdit>

namespace quillbox::testing {
namespace {

class StartUp : public ShellFixture {
protected:
    // A main window on the INI store in the test folder, as a fresh start of the program.
    std::unique_ptr<shell::MainWindow> startOnIni() {
        ini = std::make_unique<host::QtSettingsStore>(QString::fromStdString(folder.path().string() + "/QuillBox.ini"));
        return std::make_unique<shell::MainWindow>(project, shell::Services{files, *ini, dialogs, help, clipboard, folders, browser});
    }
    std::unique_ptr<host::QtSettingsStore> ini;
};

TEST_F(StartUp, SavedScreenPositionsAreRestoredAtTheNextStart) {
    auto first = startOnIni();
    const QRect designed = first->geometry();
    first->move(90, 75);
    first->resize(800, 600);
    first->projectWindow().move(300, 210);
    first->projectWindow().resize(200, 250);
    first->findChild<QAction*>("mnuSetScreen")->trigger();
    first.reset();

    auto second = startOnIni();
    EXPECT_NE(second->geometry(), designed);
    EXPECT_EQ(second->pos(), QPoint(90, 75));
    EXPECT_EQ(second->size(), QSize(800, 600));
    EXPECT_EQ(second->projectWindow().pos(), QPoint(300, 210));
    EXPECT_EQ(second->projectWindow().size(), QSize(200, 250));
    EXPECT_EQ(ini->read("MAIN SCREEN", "left", ""), "1350");  // twips
}

TEST_F(StartUp, FontSizesAreRoundedHalfToEvenForTheSourceWindows) {
    for (const auto& [stored, points] : {std::pair{"12.5", 12}, std::pair{"13.5", 14}}) {
        settings.write("Main screen", "FontSize", stored);
        settings.write("Main screen", "FontName", "Courier New");
        start();
        openThroughDialog(folder.write("A.bas", "Sub A()\r\nEnd Sub\r\n"));
        for (shell::SourceWindow* source : window->sourceWindows().windows()) {
            EXPECT_EQ(source->text().font().pointSize(), points) << stored;
            EXPECT_EQ(source->text().font().family(), "Courier New");
        }
    }
}

}  // namespace
}  // namespace quillbox::testing

namespace quillbox::testing {
namespace {

// A tool asking for an item that does not exist is a programming error, in every build type.
TEST_F(StartUp, AnUnknownMenuItemStopsTheProgramWithItsName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    start();
    EXPECT_DEATH(window->action("mnuNoSuchItem"), "There is no menu item named \"mnuNoSuchItem\"");
    EXPECT_EQ(&window->action(shell::menu::kOpen), window->menus().open);
}

}  // namespace
}  // namespace quillbox::testing
