// The Eye:FRX window in the main window: opening, choosing, saving, copying, replacing.
#include "frx/FrxFixtures.h"
#include "frx/IconChangerWindow.h"
#include "shell/ShellFixture.h"
#include "shell/ToolbarLists.h"
#include "shell/SourceBrowser.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>


namespace quillbox::testing {
namespace {

using host::MessageIcon;

// The tests open an FRX file with known entries through the main window's dialog and then work on
// the child window by object names. The pictures put into the file are kept as members, so that
// saved and copied bytes can be compared with them.
class EyeFrx : public ShellFixture {
protected:
    // An old-layout file: Icon 1, Graphic 1 (a bitmap), Graphic 2 (not a picture), Icon 2,
    // Graphic 3 (a metafile).
    std::string writeFrx() {
        bitmap = BitmapFile(20, 10);
        metafile = RectangleMetafile();
        // The order of the entries fixes the list numbering and the byte positions that other
        // tests calculate, so a change here has to be followed there.
        const std::string bytes = OldEntry(SixteenColourIcon(1)) + OldEntry(bitmap) + OldEntry("no picture") +
                                  OldEntry(SixteenColourIcon(2)) + OldEntry(metafile);
        return folder.write("FORM1.FRX", bytes);
    }
    void openFrx() {
        start();
        frxPath = writeFrx();
        openThroughDialog(frxPath);
    }
    // Null means that the window is closed. Helpers that look inside it need it to be open.
    QWidget* eye() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed child window goes
        return window->findChild<QWidget*>("Form7");
    }
    QLabel* image() const { return eye()->findChild<QLabel*>("Image1"); }
    QAction* eyeAction(const char* name) const { return eye()->findChild<QAction*>(name); }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    // Setting the index does not emit activated(), so it is sent by hand. It is sent even if the
    // index stays the same, which lets a test choose the same entry twice.
    void choose(const char* comboName, int index) {
        QComboBox* list = find<QComboBox>(comboName);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Runs steps on the modal IconChanger window once it shows.
    void whenIconChangerShows(std::function<void(frx::IconChangerWindow&)> steps) {
        // The window is modal and blocks the code that opens it, so the steps are queued
        // beforehand and run in its own event loop. This must therefore be called before the
        // action is triggered. What the steps capture by reference has to live until then.
        QTimer::singleShot(0, [steps = std::move(steps)] {
            auto* changer = qobject_cast<frx::IconChangerWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(changer, nullptr);
            steps(*changer);
            // A window left open by the steps would keep the modal loop running and hang the test.
            if (changer->isVisible()) changer->reject();
        });
    }

    std::string frxPath, bitmap, metafile;
};

TEST_F(EyeFrx, OpeningListsThePicturesAndEntersFrxMode) {
    openFrx();
    ASSERT_NE(eye(), nullptr);
    EXPECT_TRUE(eye()->isVisible());
    EXPECT_EQ(eye()->windowTitle().toStdString(), frxPath);
    EXPECT_EQ(label("Label1"), "Icon:");
    EXPECT_EQ(label("Label2"), "Graphx:");
    EXPECT_EQ(items("Combo1"), (QStringList{"Icon 1", "Icon 2"}));
    EXPECT_EQ(items("Combo2"), (QStringList{"Graphic 1", "Graphic 2", "Graphic 3"}));
    // The first icon's entry takes 770 bytes, 4 in front and 766 of icon. 771 is thus where
    // Graphic 1's entry starts, counted from 1.
    EXPECT_EQ(find<QComboBox>("Combo2")->itemData(0).toULongLong(), 771u);
    // Opening chooses nothing, so the action still has its neutral caption below.
    EXPECT_EQ(find<QComboBox>("Combo1")->currentIndex(), -1);
    for (const char* item : {"MenuSluitMDI", "MenuProjectInfo", "MenuToonMak"}) EXPECT_TRUE(action(item)->isEnabled()) << item;
    EXPECT_TRUE(buttonEnabled(shell::ToolbarStrip::Copy));
    EXPECT_EQ(window->windowTitle(), "QuillBox");
    EXPECT_EQ(eyeAction("MCopy")->text(), "&Copy to Clipboar");
    EXPECT_EQ(settings.read("Recent files", "Project1", ""), frxPath);
    // While the FRX window is open the two toolbar lists are not the source browser's.
    EXPECT_FALSE(window->lists().ownedByBrowser());

    // The dialog is cancelled, yet its request is recorded and can be looked at.
    dialogs.chooseNextFile(std::nullopt);
    eyeAction("mnuOpenFRX")->trigger();  // the main window's open dialog, prepared for the next FRX file
    const host::FileDialogRequest& request = dialogs.fileRequests().back();
    EXPECT_EQ(request.title, "Eye:FRX");
    EXPECT_EQ(request.fileName, "*.FRX");
    EXPECT_EQ(request.defaultExtension, "*.FRX");
    EXPECT_EQ(request.filter, "Grapics forms files (*.FRX)|*.FRX");
}

TEST_F(EyeFrx, ChoosingShowsThePictureAndTheActionCaptionTellsItsKind) {
    openFrx();
    choose("Combo1", 0);
    EXPECT_EQ(image()->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(eyeAction("MCopy")->text(), "Save Icon file");
    choose("Combo2", 0);
    EXPECT_EQ(image()->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(eyeAction("MCopy")->text(), "Copy graphic to Clipboard");
    choose("Combo2", 2);
    EXPECT_EQ(image()->pixmap().size(), QSize(96, 96)) << "the metafile, drawn";

    // A valid icon is shown first, so that the empty image afterwards proves the failed choice
    // cleared it.
    choose("Combo1", 1);
    choose("Combo2", 1);  // no picture: the message, and nothing shown to save or copy
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Invalid picture format");
    EXPECT_EQ(dialogs.messages()[0].title, "EYE:FRX");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(image()->pixmap().isNull());
    EXPECT_FALSE(eyeAction("MSave")->isEnabled());
    EXPECT_FALSE(eyeAction("MCopy")->isEnabled());
    EXPECT_FALSE(buttonEnabled(shell::ToolbarStrip::Copy)) << "the toolbar's Copy too";
    // Triggering a disabled QAction does nothing, so neither the number of file dialogs nor the
    // clipboard may change.
    const std::size_t asked = dialogs.fileRequests().size();
    eyeAction("MSave")->trigger();
    eyeAction("MCopy")->trigger();
    EXPECT_EQ(dialogs.fileRequests().size(), asked) << "nothing is saved";
    EXPECT_EQ(clipboard.picture().image, "") << "nothing is copied";

    // The same index as before the failure: choosing it again has to bring back the picture, the
    // caption and all three controls.
    choose("Combo1", 1);
    EXPECT_EQ(image()->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(eyeAction("MSave")->isEnabled());
    EXPECT_TRUE(eyeAction("MCopy")->isEnabled());
    EXPECT_TRUE(buttonEnabled(shell::ToolbarStrip::Copy));
    EXPECT_EQ(eyeAction("MCopy")->text(), "Save Icon file");
}

TEST_F(EyeFrx, SavingWritesTheIconUnchangedAndGraphicsUnderABitmapName) {
    openFrx();
    eyeAction("MSave")->trigger();  // nothing shown yet: nothing happens
    // The one request is the dialog that opened the FRX file itself.
    EXPECT_TRUE(dialogs.fileRequests().size() == 1u);

    choose("Combo1", 1);
    const std::string icon = folder.path().string() + "/saved.ico";
    dialogs.chooseNextFile(icon);
    // With an icon shown this action saves instead of copying, so it asks for a file.
    eyeAction("MCopy")->trigger();  // "Save Icon file"
    const host::FileDialogRequest& iconDialog = dialogs.fileRequests().back();
    EXPECT_EQ(iconDialog.title, "Eye:FRX");
    EXPECT_EQ(iconDialog.fileName, "EYEFRX.ICO");
    EXPECT_EQ(iconDialog.defaultExtension, "*.ICO");
    EXPECT_EQ(iconDialog.filter, "Icon files (*.ICO)|*.ICO");
    // The file must hold exactly the icon's bytes, with none of the 4 that stand in front of it in
    // the FRX file.
    EXPECT_EQ(ReadFileBytes(icon), SixteenColourIcon(2));

    choose("Combo2", 0);
    const std::string saved = folder.path().string() + "/saved.bmp";
    // After a cancelled dialog no file may be left behind, not even an empty one.
    dialogs.chooseNextFile(std::nullopt);  // cancelled: nothing written
    eyeAction("MSave")->trigger();
    EXPECT_FALSE(files.exists(saved));
    dialogs.chooseNextFile(saved);
    eyeAction("MSave")->trigger();
    EXPECT_EQ(dialogs.fileRequests().back().fileName, "EYEFRX.BMP");
    EXPECT_EQ(dialogs.fileRequests().back().filter, "Bitmap files (*.BMP)|*.BMP");
    EXPECT_EQ(ReadFileBytes(saved), bitmap);

    choose("Combo2", 2);
    const std::string savedMetafile = folder.path().string() + "/drawing.bmp";
    dialogs.chooseNextFile(savedMetafile);
    eyeAction("MSave")->trigger();
    // The .bmp name does not cause a conversion: the bytes are those of the metafile.
    EXPECT_EQ(ReadFileBytes(savedMetafile), metafile) << "a metafile keeps its own format";
    EXPECT_TRUE(dialogs.messages().empty());

    // Read before the attempt, so that a refused save can be shown to leave the FRX file byte for
    // byte the same.
    const std::string frxBytes = ReadFileBytes(frxPath);
    dialogs.chooseNextFile(frxPath);  // the picture's own file is not overwritten
    eyeAction("MSave")->trigger();
    EXPECT_EQ(ReadFileBytes(frxPath), frxBytes);
    EXPECT_EQ(dialogs.messageTexts(),
              (std::vector<std::string>{frxPath + " could not be written: it is one of the command's inputs"}));
}

TEST_F(EyeFrx, AMetafileTooComplexToDrawShowsWhatIsDrawnAndSaysSo) {
    start();
    std::string moves;
    // Enough records to pass the limit on drawing. The simple metafile goes into the file first,
    // so the busy one is Graphic 2.
    for (int i = 0; i < 60000; ++i) moves += MetafileRecord(0x0214, Le(i % 100, 2) + Le(i % 90, 2));
    const std::string frx = folder.write("BUSY.FRX", OldEntry(RectangleMetafile()) + OldEntry(PlaceableMetafile(moves)));
    openThroughDialog(frx);
    choose("Combo2", 1);
    // The part drawn so far is shown, and the shortfall is told in the status bar instead of a
    // message box.
    EXPECT_FALSE(image()->pixmap().isNull());
    EXPECT_EQ(window->statusBar()->currentMessage(), "Picture too complex to draw completely");
    // A picture that is drawn completely has to clear the earlier note.
    choose("Combo2", 0);
    EXPECT_EQ(window->statusBar()->currentMessage(), "");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(EyeFrx, CopyingPutsTheGraphicOnTheClipboard) {
    openFrx();
    choose("Combo2", 2);
    eyeAction("MCopy")->trigger();
    ASSERT_EQ(dialogs.messageTexts(), (std::vector<std::string>{"The picture is copied to Clipboard"}));
    EXPECT_EQ(dialogs.messages()[0].title, "QuillBox");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::None);
    // A metafile goes on the clipboard in two forms, as a drawn image and as its unchanged bytes.
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(clipboard.picture().image)).size(), QSize(96, 96));
    EXPECT_EQ(clipboard.picture().metafile, metafile);

    choose("Combo2", 0);
    QTest::mouseClick(find<QWidget>("picButton_4"), Qt::LeftButton);  // the toolbar's Copy button
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(clipboard.picture().image)).size(), QSize(20, 10));
    // Copying a bitmap must also remove the metafile of the copy before, or a paste could give the
    // old picture.
    EXPECT_EQ(clipboard.picture().metafile, "");

    choose("Combo1", 0);
    // For an icon the menu action saves a file, but the toolbar button does neither that nor a
    // copy, so the message count stays at 2.
    QTest::mouseClick(find<QWidget>("picButton_4"), Qt::LeftButton);  // an icon: the button does nothing
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(EyeFrx, TheWindowsShortcutsWorkBesideTheMainWindowsOwn) {
    openFrx();
    choose("Combo2", 0);
    window->activateWindow();
    // Shortcuts are delivered only in an active window, so the rest would mean nothing without
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    eye()->setFocus();
    // The main window has shortcuts of its own on such keys. Qt triggers neither action when a
    // shortcut is ambiguous, so the single message shows that exactly one of them answered.
    QTest::keyClick(eye(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messageTexts(), (std::vector<std::string>{"The picture is copied to Clipboard"}));
    const std::size_t asked = dialogs.fileRequests().size();
    QTest::keyClick(eye(), Qt::Key_O, Qt::ControlModifier);
    // The count must rise by exactly one: 0 would mean a clash of shortcuts, 2 that both windows
    // answered.
    EXPECT_EQ(dialogs.fileRequests().size(), asked + 1) << "one open dialog";
    QTest::keyClick(eye(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messages().back().text, "Exit QuillBox?");
    QTest::keyClick(eye(), Qt::Key_F1);
    EXPECT_EQ(help.shown, std::vector<int>{0});
}

TEST_F(EyeFrx, CtrlWClosesTheWindowsAndCtrlF4TheToolsWindow) {
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_F4}) {
        // The pass before closed its window, so each key gets a newly opened one.
        openFrx();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        eye()->setFocus();
        QTest::keyClick(eye(), key, Qt::ControlModifier);
        EXPECT_EQ(eye(), nullptr) << QKeySequence(key | Qt::ControlModifier).toString().toStdString();
        // The list captions show that the main window has left FRX mode as well, not just lost the
        // child.
        EXPECT_EQ(label("Label1"), "Proc:");
    }
}

TEST_F(EyeFrx, OpeningAFileKeepsTheTabbedWindowsChoice) {
    start();
    // Switched on before the file is opened, since the point is that entering FRX mode does not
    // reset it.
    action("mnuTabbedWindows")->trigger();
    frxPath = writeFrx();
    openThroughDialog(frxPath);
    ASSERT_NE(eye(), nullptr);
    EXPECT_TRUE(action("mnuTabbedWindows")->isChecked());
    EXPECT_EQ(window->mdiArea().viewMode(), QMdiArea::TabbedView);
    EXPECT_EQ(settings.read("Main screen", "Tabbed windows", ""), "1");
}

TEST_F(EyeFrx, ReplacingAnIconWritesItAndShowsIt) {
    openFrx();
    // No icon is chosen yet, so a message comes up in place of the modal window. That is why no
    // steps are queued here.
    eyeAction("mnuReplaceIcon")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), (std::vector<std::string>{"No icon selected"}));

    const std::string original = ReadFileBytes(frxPath);
    const std::string icons = folder.path().string() + "/icons";
    // Three candidates: one of the right 766 bytes, one a byte too long, and a text file that the
    // list must leave out.
    folder.write("icons/green.ico", SixteenColourIcon(10));
    folder.write("icons/big.ICO", SixteenColourIcon(10) + "x");
    folder.write("icons/readme.txt", "not listed");
    choose("Combo1", 1);
    // The current folder belongs to the whole process, so it is remembered here and set back after
    // the window has closed.
    const QString current = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));  // where the window starts
    whenIconChangerShows([&](frx::IconChangerWindow& changer) {
        EXPECT_EQ(changer.windowTitle(), "IconChanger");
        auto* folders = changer.findChild<QListWidget*>("Dir1");
        const QList<QListWidgetItem*> sub = folders->findItems("icons", Qt::MatchEndsWith);
        ASSERT_EQ(sub.size(), 1);
        emit folders->itemActivated(sub[0]);  // opening the folder in the folder list
        QCoreApplication::processEvents();
        EXPECT_EQ(changer.folder().toStdString(), icons);
        auto* list = changer.findChild<QListWidget*>("File1");
        // Both icons are listed although one ends in .ICO and the other in .ico; "big" comes
        // before "green".
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), "big.ICO");
        list->setCurrentRow(0);
        changer.findChild<QPushButton*>("Command2")->click();  // refused: the window stays
        EXPECT_TRUE(changer.isVisible());
        list->setCurrentRow(1);
        EXPECT_FALSE(changer.findChild<QLabel*>("Image1")->pixmap().isNull()) << "the preview";
        changer.findChild<QPushButton*>("Command2")->click();
        EXPECT_FALSE(changer.isVisible());
    });
    // Returns only when the modal window has closed, with the queued steps done by then.
    eyeAction("mnuReplaceIcon")->trigger();
    QDir::setCurrent(current);
    // The first message is "No icon selected" from the start of the test, the second the refusal
    // of the 767-byte file.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_NE(dialogs.messages()[1].text.find("is not 766 bytes long"), std::string::npos);
    std::string expected = original;
    // The start of Icon 2's entry: 770 bytes for Icon 1, then 4 + the bitmap, then 4 + the 10
    // characters of "no picture".
    const std::size_t second = 770 + 4 + bitmap.size() + 4 + 10;
    // The 4 bytes in front of the icon stay. Old and new are both 766 bytes long, so nothing
    // behind them moves.
    expected.replace(second + 4, 766, SixteenColourIcon(10));
    EXPECT_EQ(ReadFileBytes(frxPath), expected);
    EXPECT_EQ(ReadFileBytes(frxPath + ".bak"), original);
    EXPECT_EQ(image()->pixmap().toImage().pixelColor(5, 5), QColor(0, 0xC0, 0)) << "the new icon, shown at once";
    // Going to another icon and back shows that the new picture is kept and not merely painted
    // once.
    choose("Combo1", 0);
    choose("Combo1", 1);
    EXPECT_EQ(image()->pixmap().toImage().pixelColor(5, 5), QColor(0, 0xC0, 0)) << "and chosen again";
}

TEST_F(EyeFrx, CancellingTheIconChangerChangesNothing) {
    openFrx();
    const std::string original = ReadFileBytes(frxPath);
    choose("Combo1", 0);
    whenIconChangerShows([](frx::IconChangerWindow& changer) { changer.findChild<QPushButton*>("Command1")->click(); });
    eyeAction("mnuReplaceIcon")->trigger();
    EXPECT_EQ(ReadFileBytes(frxPath), original);
    // A backup belongs to a real replacement, so a cancelled one must not leave a .bak file.
    EXPECT_FALSE(files.exists(frxPath + ".bak"));
}

TEST_F(EyeFrx, GoingBackRestoresTheEmptyMainWindow) {
    openFrx();
    eyeAction("MClose")->trigger();
    EXPECT_EQ(eye(), nullptr);
    EXPECT_EQ(label("Label1"), "Proc:");
    EXPECT_EQ(label("Label2"), "Object:");
    EXPECT_TRUE(items("Combo1").isEmpty());
    EXPECT_FALSE(action("MenuSluitMDI")->isEnabled());
    dialogs.chooseNextFile(std::nullopt);
    action("MenuOpenen")->trigger();
    // The main window's own open item offers all the file kinds, not the FRX filter alone.
    EXPECT_EQ(dialogs.fileRequests().back().filter,
              "Project files (*.MAK)|*.MAK|Forms(*.FRM)|*.FRM|Modules(*.BAS)|*.BAS|Grapics forms files (*.FRX)|*.FRX|"
              "All file formats (*.*)|*.*");
}

TEST_F(EyeFrx, OpeningSourceCodeLeavesFrxModeAndOpeningAnFrxClosesTheProject) {
    start();
    // This local hides the fixture's member of the same name, hence this->project further down.
    const std::string project = writeThreeFileProject();
    openThroughDialog(project);
    frxPath = writeFrx();
    openThroughDialog(frxPath);
    EXPECT_EQ(window->sourceWindows().count(), 0) << "the project's windows are closed";
    EXPECT_EQ(window->windowTitle(), "QuillBox");
    ASSERT_NE(eye(), nullptr);
    // nothing of the closed project is left for "Project Information..." and the make-file window
    action("MenuProjectInfo")->trigger();
    // The information window must show the empty state, not figures left from the three-file
    // project.
    EXPECT_EQ(find<QLabel>("ToonProjNaam")->text(), "");
    EXPECT_EQ(find<QLabel>("ToonSubAantal")->text(), "0");
    EXPECT_TRUE(this->project.lines.empty());

    // The other direction: the FRX window has to go, and the lists return to the source browser,
    // filled again.
    openThroughDialog(project);
    EXPECT_EQ(eye(), nullptr);
    EXPECT_EQ(label("Label1"), "Proc:");
    EXPECT_TRUE(window->lists().ownedByBrowser());
    EXPECT_FALSE(items("Combo1").isEmpty());
}

TEST_F(EyeFrx, TheRecentListReopensAnFrxFile) {
    start();
    frxPath = writeFrx();
    openThroughDialog(frxPath);
    // Closed first, so that a window found afterwards can only come from the recent list.
    eyeAction("MClose")->trigger();
    action("MVorig1_0")->trigger();
    ASSERT_NE(eye(), nullptr);
    EXPECT_EQ(items("Combo1"), (QStringList{"Icon 1", "Icon 2"}));
}

TEST_F(EyeFrx, ExitAsksFirstAndAboutShowsTheAboutBox) {
    openFrx();
    eyeAction("mnuExit")->trigger();  // answered No
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Exit QuillBox?");
    EXPECT_EQ(dialogs.messages()[0].title, "Exit");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Stop);
    // With No as the answer the main window must stay open, and the remaining steps depend on it.
    EXPECT_TRUE(window->isVisible());
    eyeAction("mnuAboutEye")->trigger();
    EXPECT_TRUE(find<QWidget>("AboutBox")->isVisible());
    eyeAction("mnuHelpContents")->trigger();
    EXPECT_EQ(help.shown, std::vector<int>{0});
}

}  // namespace
}  // namespace quillbox::testing
