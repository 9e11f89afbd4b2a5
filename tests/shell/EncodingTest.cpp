// The "Encoding" setting: code shown and found in the encoding it names, UTF-8 always as UTF-8.
#include "shell/ShellFixture.h"
#include "support/PlacesRows.h"

#include "base/CodePageConverter.h"
#include "host/qtkit/CodeEncoding.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "find/TypedSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quillbox::testing {
namespace {

// Japanese in Shift-JIS: 日本語 (a remark) and 保存 ("save").
const std::string kNihongo = "\x93\xfa\x96\x7b\x8c\xea";
const std::string kHozon = "\x95\xdb\x91\xb6";

// Loads one project whose files are in different encodings, so each test can see which files
// follow the chosen encoding and which do not. Windows are captioned by load order: 1 is A.bas, 2
// J.bas, 3 U.bas and 4 W.bas.
class Encoding : public ShellFixture {
protected:
    void SetUp() override {
        folder.write("J.bas", "Attribute VB_Name = \"J\"\r\n' " + kNihongo + "\r\nSub Save()\r\n    MsgBox \"" +
                                  kHozon + "\"\r\nEnd Sub\r\nSub " + kHozon + "()\r\nEnd Sub\r\n");
        // The literal is split before "e" because e is a hex digit and would otherwise be read as
        // part of the \x9f escape.
        folder.write("U.bas", "Attribute VB_Name = \"U\"\r\n' Gr\xc3\xbc\xc3\x9f" "e\r\nSub Greet()\r\nEnd Sub\r\n");
        // The same kind of remark in Windows-1252. Its bytes are not valid UTF-8, so unlike U.bas
        // this file follows the setting.
        folder.write("W.bas", "Attribute VB_Name = \"W\"\r\n' Gr\xf6\xdf" "e\r\nSub Size()\r\nEnd Sub\r\n");
        folder.write("A.bas", "Sub A()\r\nEnd Sub\r\n");  // the first file shows its first section
        start();
        openThroughDialog(folder.write(
            "Mixed.vbp", "Module=A; A.bas\r\nModule=J; J.bas\r\nModule=U; U.bas\r\nModule=W; W.bas\r\n"));
    }
    // A missing window is reported as a failure, since the empty text returned would satisfy the
    // checks that something is not shown.
    QString shownCode(const QString& caption) const {
        for (const shell::SourceWindow* source : window->findChildren<shell::SourceWindow*>())
            if (source->windowTitle() == caption) return source->text().toPlainText();
        ADD_FAILURE() << caption.toStdString();
        return {};
    }
    // The menu action comes first, as it brings up the window whose box and button are used next.
    void search(const QString& text) {
        action("MenuVind")->trigger();
        auto* find = window->findChild<QWidget*>("frmFind");
        find->findChild<QLineEdit*>("Text1")->setText(text);
        QTest::mouseClick(find->findChild<QPushButton*>("cmdFind"), Qt::LeftButton);
    }
    // Keeps the first two columns, file and section, and drops the rest of each row.
    QStringList hits() const {
        QStringList texts;
        for (const QString& row : PlacesRows(*window->findChild<QWidget*>("frmFind")->findChild<QTreeWidget*>("List1")))
            texts << row.section('\t', 0, 1);
        return texts;
    }
};

TEST_F(Encoding, AShiftJisProjectReadsAsJapaneseOnceThatEncodingIsChosen) {
    EXPECT_EQ(window->settingValues().codeEncoding().name(), "Windows-1252");
    EXPECT_FALSE(shownCode("2: J.bas").contains(QString::fromUtf8("日本語")));
    EXPECT_TRUE(shownCode("3: U.bas").contains(QString::fromUtf8("Grüße")));
    EXPECT_TRUE(shownCode("4: W.bas").contains(QString::fromUtf8("Größe")));
    QAction* windows1252 = action("mnuEncoding_Windows-1252");
    ASSERT_NE(windows1252, nullptr);
    EXPECT_TRUE(windows1252->isChecked());

    // The toolbar lists follow the active window, so J.bas must be in front before its section
    // names can be checked in Combo1.
    for (shell::SourceWindow* source : window->sourceWindows().windows())
        if (source->windowTitle() == "2: J.bas") window->findChild<QMdiArea*>("mdiArea")->setActiveSubWindow(source);
    QAction* shiftJis = action("mnuEncoding_Shift_JIS");
    ASSERT_NE(shiftJis, nullptr);
    shiftJis->trigger();
    EXPECT_TRUE(shiftJis->isChecked());
    EXPECT_FALSE(windows1252->isChecked());
    // The choice is stored at once, which the restart at the end of the test depends on.
    EXPECT_EQ(settings.read("Options", "Encoding", ""), "Shift_JIS");
    // The open windows show their code again, the lists their names; UTF-8 stays UTF-8.
    EXPECT_TRUE(shownCode("2: J.bas").contains(QString::fromUtf8("' 日本語")));
    EXPECT_TRUE(shownCode("3: U.bas").contains(QString::fromUtf8("Grüße")));
    EXPECT_TRUE(items("Combo1").contains(QString::fromUtf8("保存")));

    // The next start takes the stored choice.
    window.reset();
    // A new window on the same settings: the encoding must now come from the stored value and not
    // from memory.
    start();
    EXPECT_EQ(window->settingValues().codeEncoding().name(), "Shift_JIS");
    EXPECT_TRUE(action("mnuEncoding_Shift_JIS")->isChecked());
}

// The general options window shows three options and changes only those.
TEST_F(Encoding, ApplyingTheGeneralOptionsLeavesTheChosenEncodingAsItIs) {
    action("mnuEncoding_Shift_JIS")->trigger();
    // The click is queued before the action is triggered, because the options dialog runs its own
    // event loop and trigger() returns only when the dialog has closed.
    QTimer::singleShot(0, window.get(), [this] {
        auto* form = window->findChild<QDialog*>("Form3");
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->findChild<QPushButton*>("btnchangeoptions"), Qt::LeftButton);
    });
    action("mnuChangeOptions")->trigger();
    EXPECT_EQ(window->settingValues().codeEncoding().name(), "Shift_JIS");
    EXPECT_TRUE(shownCode("2: J.bas").contains(QString::fromUtf8("' 日本語")));

    // Goes back the other way: the bytes are decoded afresh from the loaded code, so W.bas reads
    // correctly again and J.bas does not.
    action("mnuEncoding_Windows-1252")->trigger();
    EXPECT_TRUE(action("mnuEncoding_Windows-1252")->isChecked());
    EXPECT_EQ(window->settingValues().codeEncoding().name(), "Windows-1252");
    EXPECT_EQ(settings.read("Options", "Encoding", ""), "Windows-1252");
    EXPECT_FALSE(shownCode("2: J.bas").contains(QString::fromUtf8("日本語")));
    EXPECT_TRUE(shownCode("4: W.bas").contains(QString::fromUtf8("Größe")));
}

TEST_F(Encoding, TheFindWindowSearchesForTheTextEncodedAsEachCodeIsShown) {
    action("mnuEncoding_Shift_JIS")->trigger();
    search(QString::fromUtf8("保存"));
    // The first hit is the string inside Save, the second the name of the other Sub, so both code
    // and section names go through the chosen encoding.
    EXPECT_EQ(hits(), (QStringList{"J.bas\tSave", QString::fromUtf8("J.bas\t保存")}));  // names decoded too
    // U.bas is searched as UTF-8 although Shift_JIS is chosen. The small g still finds "Gr", as
    // ASCII letters are matched without case.
    search(QString::fromUtf8("grüße"));
    EXPECT_EQ(hits(), QStringList{"U.bas\t(declarations)"});
    search(QString::fromUtf8("GRÖSSE"));  // only ASCII letters ignore case
    EXPECT_EQ(hits(), QStringList{});

    auto* list = window->findChild<QWidget*>("frmFind")->findChild<QTreeWidget*>("List1");
    // The last search left the list empty, so it has to be filled again before a row can be
    // clicked.
    search(QString::fromUtf8("保存"));
    const QPoint at = list->visualItemRect(list->topLevelItem(0)).center();
    // Mouse events of a Qt item view go to its viewport, and the row's rectangle is in viewport
    // coordinates. The view takes a double click as one only if the press before it was on the
    // same row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    const auto* found = window->findChild<QWidget*>("Form6")->findChild<QPlainTextEdit*>("Text1");
    // The selection must cover two characters; counting the four bytes found would select too
    // much.
    EXPECT_EQ(found->textCursor().selectedText(), QString::fromUtf8("保存"));
}

// A project written in Shift-JIS, opened with Windows-1252 chosen.
class DetectedEncoding : public ShellFixture {
protected:
    void SetUp() override {
        // The sample is written here as readable UTF-8 and converted for the file. The assertion
        // has to come before the lambda is used, since std::get throws if the converter could not
        // be opened.
        auto converter = text::CodePageConverter::Open("UTF-8", "Shift_JIS");
        ASSERT_TRUE(std::holds_alternative<text::CodePageConverter>(converter));
        const auto sjis = [&](const char* utf8) {
            return std::get<text::CodePageConverter>(converter).convertWhole(utf8).value_or("");
        };
        folder.write("Sale.bas", sjis("Attribute VB_Name = \"Sale\"\r\n"
                                      "' 売上伝票の明細を読み込み、合計金額を計算して画面に表示します。\r\n"
                                      "Sub Total()\r\n    MsgBox \"データベースに接続できませんでした。\"\r\nEnd Sub\r\n"
                                      "Sub Check()\r\n    ' 得意先コードが見つからない場合は処理を中止します。\r\nEnd Sub\r\n"));
        // Pure ASCII reads the same in both encodings. It is the second window here and later the
        // whole of a project that must bring no offer.
        folder.write("Plain.bas", "Attribute VB_Name = \"Plain\"\r\nSub Other()\r\nEnd Sub\r\n");
        start();
        openThroughDialog(folder.write("Sale.vbp", "Module=Sale; Sale.bas\r\nModule=Plain; Plain.bas\r\n"));
    }
    QPushButton* notice() const { return find<QPushButton>("cmdDetectedEncoding"); }
    // True only while the status bar button and the menu item both show.
    bool offered() const { return !notice()->isHidden() && action("mnuEncodingDetected")->isVisible(); }
    // Sends activated() by hand, which Qt emits only for a user's choice.
    void chooseProc(const QString& name) {
        auto* procs = find<QComboBox>("Combo1");
        const int index = procs->findText(name);
        procs->setCurrentIndex(index);
        emit procs->activated(index);
    }
};

TEST_F(DetectedEncoding, TheStatusBarCaptionAndMenuOfferTheCodePageAndOneClickSwitches) {
    EXPECT_TRUE(offered());
    EXPECT_EQ(notice()->text(), "The code reads as Shift_JIS, not Windows-1252: show it as Shift_JIS");
    EXPECT_EQ(window->windowTitle(), "QuillBox - Sale.vbp (code reads as Shift_JIS)");
    // The remark about the encoding belongs to the window title only and must not get into this
    // caption.
    EXPECT_EQ(window->projectCaption(), "QuillBox - Sale.vbp");  // what reports are named after
    EXPECT_EQ(action("mnuEncodingDetected")->text(), "Detected: Shift_JIS");
    // The default "(none)" can come back only if nothing was stored, which tells an untouched
    // setting from one written with the current value.
    EXPECT_EQ(settings.read("Options", "Encoding", "(none)"), "(none)");  // never changed by itself
    // Picks a section other than the first one shown, so that a list reset by the switch would be
    // noticed below.
    chooseProc("Check");
    const QString active = window->sourceWindows().active()->windowTitle();
    window->activateWindow();  // under a window manager the click goes to an active window
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->sourceWindows().active()->text().setFocus();

    QTest::mouseClick(notice(), Qt::LeftButton);
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), active);  // the notice takes no focus from it
    EXPECT_EQ(window->settingValues().codeEncoding().name(), "Shift_JIS");
    EXPECT_EQ(settings.read("Options", "Encoding", ""), "Shift_JIS");
    EXPECT_TRUE(action("mnuEncoding_Shift_JIS")->isChecked());
    // The offer goes away once the chosen encoding is the detected one.
    EXPECT_FALSE(offered());
    EXPECT_EQ(window->windowTitle(), "QuillBox - Sale.vbp");
    // The lists keep the section shown, and it shows decoded anew.
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "Check");
    EXPECT_TRUE(activeText().contains(QString::fromUtf8("得意先コード")));

    // Another choice brings the offer back; the menu's item switches too.
    action("mnuEncoding_Windows-1252")->trigger();
    EXPECT_TRUE(offered());
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "Check");
    action("mnuEncodingDetected")->trigger();
    EXPECT_EQ(window->settingValues().codeEncoding().name(), "Shift_JIS");
    EXPECT_TRUE(action("mnuEncoding_Shift_JIS")->isChecked());
    EXPECT_FALSE(action("mnuEncoding_Windows-1252")->isChecked());

    // A project in plain ASCII offers nothing.
    dialogs.answerNext(host::Answer::Yes);
    // Chosen again before the next project opens, so that the missing offer is due to the ASCII
    // code and not to a choice that already fits.
    action("mnuEncoding_Windows-1252")->trigger();
    openThroughDialog(folder.write("Plain.vbp", "Module=Plain; Plain.bas\r\n"));
    EXPECT_FALSE(offered());
    EXPECT_EQ(window->windowTitle(), "QuillBox - Plain.vbp");
}

TEST_F(DetectedEncoding, TheListsNameTheSectionAWindowShowsWhenItIsActiveAgain) {
    QMdiArea& area = window->mdiArea();
    // The vector counts from 0, the captions from 1.
    area.setActiveSubWindow(window->sourceWindows().windows()[0]);  // 1: Sale.bas
    chooseProc("Total");
    area.activateNextSubWindow();  // as Ctrl+Tab does
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "2: Plain.bas");
    // No section was chosen for this window, so the list must show none rather than keep "Total"
    // from the other window.
    EXPECT_EQ(find<QComboBox>("Combo1")->currentIndex(), -1);  // it shows its load's section
    area.activatePreviousSubWindow();
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), "1: Sale.bas");
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "Total");
}

TEST(TypedSearch, TheSelectionCountsShownCharacters) {
    const host::CodeEncoding shiftJis("shift_jis");  // names are found ignoring case
    EXPECT_EQ(shiftJis.name(), "Shift_JIS");
    struct Case {
        std::string code;
        const char* typed;
        std::size_t start, length;
    };
    // Start and length count characters as the pane shows them, not bytes. In the first case "a",
    // "b" and their two line ends make 4, and "x = " brings FOO to 8, though it is byte 10 of the
    // code. In the second the typed line feed matches a CR LF and counts once, giving length 3.
    const std::vector<Case> cases = {
        {"a\r\nb\r\nx = FOO\r\n", "foo", 8, 3},          // each CR LF is one character
        {"a\r\nb = 1\r\nc = 2\r\n", "1\nC", 6, 3},       // across lines
        {"abc", "xyz", 0, 0},                            // not held
        {"' " + kNihongo + "\r\nx = \"" + kHozon + "\"", "保存", 11, 2},  // two bytes a character
        {"' \xe6\x97\xa5\xe6\x9c\xac\r\nx = 1", "X", 5, 1},               // UTF-8: three bytes a character
    };
    for (const Case& c : cases) {
        const find::ShownSpan span = find::TypedHitSelection(shiftJis, c.code, QString::fromUtf8(c.typed));
        EXPECT_EQ(span.start, c.start) << c.typed;
        EXPECT_EQ(span.length, c.length) << c.typed;
    }
    EXPECT_EQ(host::AvailableCodeEncodings().front(), "Windows-1252");
    // An unknown name falls back to Windows-1252, so a bad stored value still gives a usable
    // encoding.
    EXPECT_EQ(host::CodeEncoding("no such encoding").name(), "Windows-1252");
}

TEST(CodeEncoding, OnlyValidUtf8WithANonAsciiByteIsShownAsUtf8) {
    // Checking lead and continuation bytes alone would let some of these through. For example, f4
    // 90 80 80 has the right shape but gives 0x110000, one past the last code point, and ed a0 80
    // gives 0xD800, a surrogate. Plain ASCII is false because it needs no special treatment.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"plain ASCII", false},
        {"Gr\xc3\xbc\xc3\x9f" "e", true},
        {"\xe6\x97\xa5\xf0\x9f\x98\x80", true},
        {"Gr\xf6\xdf" "e", false},          // Windows-1252
        {kNihongo, false},                    // Shift-JIS
        {"\xc0\x80", false},                 // overlong
        {"\xed\xa0\x80", false},             // a surrogate
        {"\xf4\x90\x80\x80", false},         // above U+10FFFF
        {"\xe6\x97", false},                 // cut short
        {"\x80", false},                     // a continuation byte alone
    };
    for (const auto& [bytes, utf8] : cases) EXPECT_EQ(host::ShownAsUtf8(bytes), utf8) << bytes;
}

}  // namespace
}  // namespace quillbox::testing
