// The windows the main window shows beside the source code.
#include "shell/ShellFixture.h"

#include "shell/ClientArea.h"
#include "shell/HelpWindow.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QDialog>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <utility>

namespace quillbox::testing {
namespace {

class ToolWindows : public ShellFixture {
protected:
    void SetUp() override {
        start();
        openThroughDialog(writeThreeFileProject());
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    // The distance between the window's centre and the main window's centre.
    QPoint offCentre(const QWidget& tool) const { return tool.geometry().center() - window->geometry().center(); }
};

TEST_F(ToolWindows, ProjectInformationShowsTheCountsCentredOverTheMainWindow) {
    action("MenuProjectInfo")->trigger();
    QDialog* information = find<QDialog>("Form4");
    EXPECT_TRUE(information->isVisible());
    EXPECT_EQ(information->windowTitle(), "QuillBox information");
    EXPECT_EQ(label("ToonProjNaam"), "Three");
    EXPECT_EQ(label("ToonStartup"), "Sub Main() in Exe");
    EXPECT_EQ(label("ToonFRMAant"), "1");
    EXPECT_EQ(label("ToonSubAantal"), "4");  // Form_Load, Command1_Click, Tally, Rename
    // The size is taken from the loaded project, so the test checks that the window shows that
    // figure, not how it is counted.
    EXPECT_EQ(label("ToonSourceSize"), QString::number(project.statistics.sourceSize) + " bytes");
    EXPECT_EQ(label("ToonSubAantalCaption"), "Number of subs");
    EXPECT_EQ(information->findChild<QLabel*>("lblVersie")->text(), "QuillBox 1.0.0");
    // center() works in whole pixels, so each axis can be off by one through rounding, which adds
    // up to 2.
    EXPECT_LE(offCentre(*information).manhattanLength(), 2);

    information->findChild<QPushButton*>("TerugKnop")->click();
    EXPECT_FALSE(information->isVisible());
}

TEST_F(ToolWindows, TheHelpAndProjectWindowsShowOnTheMainWindowsScreenWhereverTheyWereLeft) {
    const QRect screen = window->screen()->availableGeometry();
    shell::HelpWindow help;
    help.setOwnerWindow(window.get());
    // The top edge is only 100 pixels above the bottom of the screen, so a taller window would
    // hang over unless showing it moves it up.
    help.move(screen.left() + 100, screen.bottom() - 100);
    help.showContents();
    EXPECT_TRUE(screen.contains(help.frameGeometry())) << help.frameGeometry().y();
    // Also when it is taller than the screen.
    help.hide();
    // No position can fit a window 200 pixels taller than the screen, so this one has to be made
    // smaller as well as moved.
    help.resize(300, screen.height() + 200);
    help.showTopic(9);
    EXPECT_TRUE(screen.contains(help.frameGeometry())) << help.frameGeometry().height();

    shell::ProjectWindow& project = window->projectWindow();
    project.hide();
    // Only 40 pixels are left on the right, so here the correction has to be sideways.
    project.move(screen.right() - 40, screen.top() + 50);
    action("mnuProject")->trigger();
    EXPECT_TRUE(screen.contains(project.frameGeometry())) << project.frameGeometry().x();
}

TEST_F(ToolWindows, ProjectInformationHasAVersionRowOnlyForAProjectWithAVersion) {
    QDialog* information = nullptr;
    // Triggers the menu item on each call so that the window is filled from the project open at
    // that moment. It returns the captions of the row above and of the version row with its value,
    // or an empty string if there is no version label.
    const auto versionRow = [&]() -> QString {
        action("MenuProjectInfo")->trigger();
        information = find<QDialog>("Form4");
        auto* grid = information->findChild<QGridLayout*>();
        auto* value = information->findChild<QLabel*>("ToonVersion");
        if (!value) return {};
        // Items were added to the grid in pairs, so halving the index gives the row: the items 4
        // and 5 are both in row 2. A single extra item in front of the pair would break this.
        const int row = grid->indexOf(value) / 2;  // caption and value side by side
        return qobject_cast<QLabel*>(grid->itemAtPosition(row - 1, 0)->widget())->text() + " | " +
               qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text() + " " + value->text();
    };
    EXPECT_EQ(versionRow(), "") << "Three.vbp names no version";
    EXPECT_EQ(information->findChildren<QLabel*>("ToonVersionCaption").size(), 0);
    openThroughDialog(folder.write("Versioned.vbp", "Type=Exe\r\nModule=Module1; Module1.bas\r\nMajorVer=1\r\n"
                                                    "MinorVer=2\r\nRevisionVer=3\r\n"));
    EXPECT_EQ(versionRow(), "Name Exefile | Version 1.2.3");
    // Going back to the first project shows that the version row disappears again and does not
    // linger from the project before.
    openThroughDialog(folder.path().string() + "/Three.vbp");
    EXPECT_EQ(versionRow(), "");
    EXPECT_EQ(information->findChildren<QLabel*>("ToonSubAantal").size(), 1) << "each value once";
}

TEST_F(ToolWindows, TheProjectMakeFileWindowShowsTheFileLinesUnderItsTitle) {
    window->setGeometry(20, 40, 600, 450);  // on the screen, with room to centre the window over it
    action("MenuToonMak")->trigger();
    QDialog* makeFile = find<QDialog>("Form5");
    EXPECT_EQ(makeFile->windowTitle(), "QuillBox");
    // Only the beginning is compared, so lines further down in the project file are free to
    // change.
    EXPECT_TRUE(find<QPlainTextEdit>("MakeText")->toPlainText().startsWith(
        "QuillBox Makfile info\n\nThree\n\nType=Exe\nForm=Form1.frm\nModule=Module1; Module1.bas\n"));
    EXPECT_EQ(makeFile->findChild<QLabel*>("lblVersie")->text(), "QuillBox 1.0.0");
    EXPECT_LE(offCentre(*makeFile).manhattanLength(), 2);
}

TEST_F(ToolWindows, TheAboutBoxShowsNameAndVersionAndClosesWithOk) {
    action("MenuOver")->trigger();
    QDialog* about = find<QDialog>("AboutBox");
    EXPECT_TRUE(about->isVisible());
    // The box does not block the main window while it is open.
    EXPECT_FALSE(about->isModal());
    EXPECT_LE(offCentre(*about).manhattanLength(), 2);
    EXPECT_EQ(about->findChild<QLabel*>("lblVersie")->text(), "QuillBox 1.0.0");
    about->findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(about->isVisible());
}

// One spelling of the program's name in every menu item and window caption.
TEST_F(ToolWindows, EveryMenuItemAndCaptionSpellsTheNameQuillBox) {
    // The three windows are opened first so that their captions can be found among the main
    // window's children.
    for (const char* name : {"MenuProjectInfo", "MenuToonMak", "MenuOver"}) action(name)->trigger();
    QStringList texts;
    for (const QAction* item : window->findChildren<QAction*>()) texts << item->text();
    for (const QWidget* shown : window->findChildren<QWidget*>())
        if (shown->isWindow()) texts << shown->windowTitle();
    // findChildren() does not return the main window itself, so its title is added by hand.
    texts << window->windowTitle();
    for (const QString& text : texts) {
        // A mnemonic mark inside the name, as in "Quill&Box", would otherwise hide it from the
        // search.
        const QString named = QString(text).remove('&');
        // A path names the test's folder, which is no spelling of ours.
        if (named.contains('/') || !named.contains("quillbox", Qt::CaseInsensitive)) continue;
        // The filter above ignores case and this check does not, so a text with "Quillbox" gets
        // this far and fails.
        EXPECT_TRUE(named.contains("QuillBox")) << named.toStdString();
    }
    // These two show that menu items and captions were really collected; with an empty list the
    // loop would pass without checking anything.
    EXPECT_TRUE(texts.contains("&About QuillBox..."));
    EXPECT_TRUE(texts.contains("QuillBox information"));
}

TEST_F(ToolWindows, TheToolLaunchPromptsAskFirstAndNoDoesNothing) {
    const QStringList before = captions();
    for (const char* name : {"mnuCodeSheet", "MenuMinimaliseer", "mnuCodeXRef"}) action(name)->trigger();
    EXPECT_EQ(captions(), before);  // no report screen
    // The texts come in the order of the actions above, so messages 0, 1 and 2 belong to
    // CodeSheet, CodeCounsel and the cross reference.
    EXPECT_EQ(dialogs.messageTexts(),
              (std::vector<std::string>{"Print source code?", "Look for unused code? CodeCounsel writes a report of its advice and changes no source file.", "Create cross reference?"}));
    EXPECT_EQ(dialogs.messages()[0].title, "CodeSheet");
    EXPECT_EQ(dialogs.messages()[1].title, "CodeCounsel");
    EXPECT_EQ(dialogs.messages()[2].icon, host::MessageIcon::Question);
}

TEST_F(ToolWindows, PrinterSetupIsTitledAndF1OnAHighlightedItemOpensItsTopic) {
    action("mnuPrinterSetup")->trigger();
    EXPECT_EQ(dialogs.printerSetupTitles(), std::vector<std::string>{"QuillBox Printer setup"});

    const auto pressF1On = [&](const char* menuName, const char* item) {
        QMenu* menu = find<QMenu>(menuName);
        // Highlights the item without running it, as moving to it with the arrow keys would.
        menu->setActiveAction(action(item));
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // sendEvent() delivers the key before it returns, so the event can live on the stack and
        // the menu need not be open.
        QCoreApplication::sendEvent(menu, &f1);
    };
    pressF1On("MenuBestand", "MenuProjectInfo");
    action("mnuHelpFile")->trigger();
    pressF1On("MenuOpties", "mnuCodeXRef");
    pressF1On("MenuBestand", "mnuExportHtml");
    // Topics are recorded in the order they were asked for: 10 for project information, 0 from the
    // help menu item, then 5 for the cross reference and 22 for the HTML export.
    EXPECT_EQ(help.shown, (std::vector<int>{10, 0, 5, 22}));
}

// The event loop ends at once, also with the project window (which only hides when
// closed) and a tool window shown.
TEST_F(ToolWindows, ExitAndClosingTheMainWindowEndTheEventLoopAsCtrlQDoesInEveryWindow) {
    EXPECT_EQ(action("MenuAfsluiten")->shortcut(), QKeySequence("Ctrl+Q"));
    shell::HelpWindow help;
    help.setOwnerWindow(window.get());
    // Opens the report screen whose text pane one of the ways below uses as the active source
    // window.
    window->clientArea().addReportScreen("/reports/Three.OPT", "CodeCounsel report");
    // Ctrl+Q pressed in a widget of a window, which must be the active one for its keys.
    auto ctrlQIn = [](QWidget& widget) {
        widget.window()->activateWindow();
        // Activation can arrive late from the window system, and a widget in an inactive window
        // would not get the focus set next.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == widget.window(); }));
        widget.setFocus();
        QTest::keyClick(&widget, Qt::Key_Q, Qt::ControlModifier);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Exit", [&] { action("MenuAfsluiten")->trigger(); }},
        {"close", [&] { window->close(); }},
        {"Ctrl+Q", [&] { ctrlQIn(*window); }},
        {"Ctrl+Q in a report screen", [&] { ctrlQIn(window->sourceWindows().active()->text()); }},
        {"Ctrl+Q in the help window", [&] {
             help.showContents();
             ctrlQIn(help.browser());
         }},
        {"Ctrl+Q in the project window", [&] { ctrlQIn(window->projectWindow().list()); }},
    };
    for (const auto& [way, press] : ways) {
        // Each round has a tool window and the project window on show, so a way out that waits for
        // every other window to be closed would run into the time limit.
        action("MenuProjectInfo")->trigger();
        ASSERT_TRUE(window->projectWindow().isVisible());
        bool ended = true;
        // The way out runs only once exec() is processing events. Called directly, it would ask a
        // loop to quit that has not started yet, and the request would be lost.
        QTimer::singleShot(0, window.get(), press);
        QTimer giveUp;  // gone with this turn of the loop, so it never fires into a later one
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [&] {
            ended = false;
            // Code 1 keeps a forced end apart from a normal one, which returns 0, and stops a
            // failing way from hanging the whole run.
            QCoreApplication::exit(1);
        });
        giveUp.start(2000);
        const int code = QApplication::exec();
        EXPECT_TRUE(ended) << way;
        EXPECT_EQ(code, 0) << way;
        // The way just tried may have closed the main window, and the next round needs it back.
        window->show();
    }
}

}  // namespace
}  // namespace quillbox::testing
