// The toolbar strip: picture buttons, their groups, the tooltip and the pop-up menu.
#include "shell/ShellFixture.h"
#include "shell/ToolbarLists.h"
#include "support/FakeListsOwner.h"
#include "shell/SourceBrowser.h"

#include "shell/ProjectWindow.h"
#include "shell/ShellResources.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace quillbox::testing {
namespace {

using Button = shell::ToolbarStrip::Button;

// Unlike the other suites, this one has no SetUp: the tests call start themselves, since some
// write settings first or look at the strip before anything is loaded.
class Toolbar : public ShellFixture {
protected:
    // The widget name ends in the numeric value of the enum, so renumbering Button changes which
    // widget is found.
    QToolButton* button(Button index) const {
        return find<QToolButton>(QString("picButton_%1").arg(static_cast<int>(index)).toUtf8().constData());
    }
    // Row 0 raised, 1 pressed, 2 greyed, in the button's column of the strip picture.
    static QImage picture(Button index, int row) {
        // A cell is 24 by 22 pixels. Six columns and three rows give the 144 by 66 picture checked
        // below.
        return shell::ToolbarPictures().copy(static_cast<int>(index) * 24, row * 22, 24, 22).toImage();
    }
    // The icon is asked for at exactly one cell's size, so the images can be compared without any
    // scaling.
    static QImage shown(const QToolButton* button) { return button->icon().pixmap(QSize(24, 22)).toImage(); }
};

TEST_F(Toolbar, ButtonsShowTheirGroupsStateInTheStripPicture) {
    start();
    ASSERT_FALSE(shell::ToolbarPictures().isNull());
    EXPECT_EQ(shell::ToolbarPictures().size(), QSize(144, 66));
    // With nothing loaded, Open is raised while Cut and the other commands are greyed.
    EXPECT_EQ(shown(button(Button::Open)), picture(Button::Open, 0));
    EXPECT_EQ(shown(button(Button::Cut)), picture(Button::Cut, 2));
    // A pixel is 15 twips here: 840 / 15 = 56, 30 / 15 = 2, 360 / 15 = 24 and 330 / 15 = 22.
    EXPECT_EQ(button(Button::Copy)->geometry(), QRect(56, 2, 24, 22));  // 840, 30, 360, 330 twips

    // A greyed button ignores the mouse, even for its pressed picture.
    QTest::mousePress(button(Button::CodeLinker), Qt::LeftButton);
    EXPECT_EQ(shown(button(Button::CodeLinker)), picture(Button::CodeLinker, 2));

    openThroughDialog(writeThreeFileProject());
    // Loading the project moves the button from the greyed row to the raised one.
    EXPECT_EQ(shown(button(Button::Cut)), picture(Button::Cut, 0));
    QTest::mousePress(button(Button::CodeLinker), Qt::LeftButton);
    EXPECT_EQ(shown(button(Button::CodeLinker)), picture(Button::CodeLinker, 1));
    QTest::mouseRelease(button(Button::CodeLinker), Qt::LeftButton);
    EXPECT_EQ(shown(button(Button::CodeLinker)), picture(Button::CodeLinker, 0));
    // The list holds every message since the start, so a single entry also shows that the press on
    // the greyed button asked nothing.
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Create cross reference?"});
}

// Each label's text shows whole, between the buttons and its list, in both list modes.
TEST_F(Toolbar, ListLabelsShowTheirWholeText) {
    start();
    // CodeLinker is the last button from the left, so its right edge is where the room for the
    // labels begins.
    const int buttonsEnd = button(Button::CodeLinker)->geometry().right();
    FakeListsOwner pictures;
    for (shell::ListsOwner* owner : {static_cast<shell::ListsOwner*>(&pictures),
                                     static_cast<shell::ListsOwner*>(window->findChild<shell::SourceBrowser*>())}) {
        // Positions are read after each claim, because the strip may be laid out differently for
        // another owner.
        window->lists().claim(*owner);
        for (const auto& [labelName, listName] : {std::pair{"Label2", "Combo2"}, std::pair{"Label1", "Combo1"}}) {
            const QLabel* label = find<QLabel>(labelName);
            // The width is measured with the label's own font, so the check holds whatever font
            // the platform supplies.
            const QRect text = label->fontMetrics().boundingRect(label->text());
            EXPECT_GT(label->x(), buttonsEnd) << label->text().toStdString();
            // It is the text that must end before the list starts; the label widget itself is
            // checked for width alone.
            EXPECT_LE(label->x() + text.width(), find<QWidget>(listName)->x()) << label->text().toStdString();
            EXPECT_GE(label->width(), text.width()) << label->text().toStdString();
        }
    }
}

TEST_F(Toolbar, CutActsOnPressAndOpenOnRelease) {
    start();
    openThroughDialog(writeThreeFileProject());
    QPlainTextEdit& text = window->sourceWindows().active()->text();
    text.setPlainText("keep CUT keep");
    QTextCursor cursor = text.textCursor();
    // Positions 5 to 8 enclose "CUT" in "keep CUT keep". The spaces on both sides stay, which
    // leaves two in a row after the cut.
    cursor.setPosition(5);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    // The press alone must already change the text and the clipboard; the release follows after
    // the checks.
    QTest::mousePress(button(Button::Cut), Qt::LeftButton);
    EXPECT_EQ(clipboard.text(), "CUT");
    EXPECT_EQ(text.toPlainText(), "keep  keep");
    QTest::mouseRelease(button(Button::Cut), Qt::LeftButton);

    // The cursor still stands at position 5 after the cut, so pasting restores the original text.
    QTest::mouseClick(button(Button::Paste), Qt::LeftButton);
    EXPECT_EQ(text.toPlainText(), "keep CUT keep");
    QTest::mouseClick(button(Button::Copy), Qt::LeftButton);  // an empty selection is copied too
    EXPECT_EQ(clipboard.text(), "");

    // The request count stays at 1 while the button is held and rises to 2 on release, so Open
    // does not act early.
    QTest::mousePress(button(Button::Open), Qt::LeftButton);
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);  // the one that opened the project
    QTest::mouseRelease(button(Button::Open), Qt::LeftButton);
    EXPECT_EQ(dialogs.fileRequests().size(), 2u);
}

TEST_F(Toolbar, TheTooltipShowsAfterHalfASecondWhenTheOptionIsOn) {
    // The option is stored before start because the main window takes its settings from the store
    // at start-up.
    settings.write("Options", "Show ToolTips", "1");
    start();
    const QLabel* tip = find<QLabel>("txtTooltip");
    const QTimer* timer = find<QTimer>("Timer1");
    EXPECT_EQ(timer->interval(), 500);
    QTest::mouseMove(button(Button::Copy));
    EXPECT_TRUE(timer->isActive());
    // The move starts the timer and nothing else; the tip has to stay hidden until the 500 ms have
    // passed.
    EXPECT_FALSE(tip->isVisible());
    // The limit of 3000 ms leaves room for a slow machine; the wait ends as soon as the tip shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 3000));
    EXPECT_EQ(tip->text(), "Copy");
    // left 840 + 200, width 435 (or the text's when wider), height 285 twips
    EXPECT_EQ(tip->geometry().topLeft(), QPoint(69, 4));
    EXPECT_EQ(tip->height(), 19);
    EXPECT_GE(tip->width(), std::max(29, tip->sizeHint().width()));
    QTest::mouseMove(button(Button::CodeCounsel));
    // The wait is for the new text and not for visibility, since the tip of the previous button
    // may still be showing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->text() == "CodeCounsel"; }, 3000));
    EXPECT_GE(tip->width(), tip->sizeHint().width()) << "the whole text shows";

    // The point lies on the strip beyond the buttons. Hiding the tip and stopping the timer must
    // happen at once, so there is no wait here.
    QTest::mouseMove(find<QWidget>("picToolbar"), QPoint(700, 10));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(Toolbar, ButtonsAndListsHaveNamesForAScreenReader) {
    start();
    // The names are in the order of the strip, and Open is the one command available before a
    // project is loaded.
    const std::vector<std::pair<Button, QString>> names = {
        {Button::Open, "Open"}, {Button::Cut, "Cut"}, {Button::Copy, "Copy"},
        {Button::Paste, "Paste"}, {Button::CodeCounsel, "CodeCounsel"}, {Button::CodeLinker, "CodeLinker"}};
    for (const auto& [index, name] : names) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button(index));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(QAccessible::Name), name);
        EXPECT_EQ(shown->role(), QAccessible::PushButton) << name.toStdString();
        ASSERT_NE(shown->actionInterface(), nullptr);
        // A greyed button offers no press.
        EXPECT_EQ(shown->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                  index == Button::Open);
        EXPECT_EQ(shown->state().disabled, index != Button::Open) << name.toStdString();
    }
    // Read out from left to right.
    QStringList order;
    // A screen reader follows the order of the child widgets, so creating the buttons in another
    // order would change what is read out. Other children, such as labels and lists, are skipped
    // by role.
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(find<QWidget>("picToolbar"));
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->child(i)->role() == QAccessible::PushButton) order << strip->child(i)->text(QAccessible::Name);
    EXPECT_EQ(order, (QStringList{"Open", "Cut", "Copy", "Paste", "CodeCounsel", "CodeLinker"}));
    // Pressing through the screen reader runs the button's command.
    dialogs.chooseNextFile(std::nullopt);
    QAccessible::queryAccessibleInterface(button(Button::Open))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The press action may finish after doAction has returned, so the request is waited for. It is
    // the first one in this test, as the project is opened further down, and the cancelled dialog
    // loads nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.fileRequests().size() == 1u; }, 3000));
    openThroughDialog(writeThreeFileProject());
    for (const auto& [index, name] : names)
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button(index))->state().disabled) << name.toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window->projectWindow().list())->text(QAccessible::Name),
              "Project files");
    // A list is labelled by its label, also after the label's text changes.
    auto labelOf = [](QWidget* list) {
        // The relation leads from the list to the label widget, so the text is read from the label
        // at the time of asking. A list without a label gives an empty string.
        const auto relations = QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label);
        return relations.isEmpty() ? QString() : relations.constFirst().first->text(QAccessible::Name);
    };
    EXPECT_EQ(labelOf(find<QWidget>("Combo2")), "Object:");
    EXPECT_EQ(labelOf(find<QWidget>("Combo1")), "Proc:");
    // The list's name stays its label's text once an entry is chosen.
    ASSERT_FALSE(items("Combo1").isEmpty());
    // Choosing an entry gives the list a value, which must be reported as Value and not take the
    // place of the name.
    find<QComboBox>("Combo1")->setCurrentIndex(0);
    QAccessibleInterface* procList = QAccessible::queryAccessibleInterface(find<QWidget>("Combo1"));
    EXPECT_EQ(procList->text(QAccessible::Name), "Proc:");
    EXPECT_EQ(procList->text(QAccessible::Value), items("Combo1")[0]);
    EXPECT_EQ(procList->role(), QAccessible::ComboBox);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find<QWidget>("Combo2"))->text(QAccessible::Name), "Object:");
    // Setting the label's text directly shows that the relation follows it, without the list being
    // told.
    find<QLabel>("Label1")->setText("Icon:");
    EXPECT_EQ(labelOf(find<QWidget>("Combo1")), "Icon:");
}

TEST_F(Toolbar, ThePopUpMenuAppearsOnlyWhileSomethingIsLoaded) {
    start();
    QWidget* strip = find<QWidget>("picToolbar");
    QMenu* popup = find<QMenu>("mnuToolbar");
    // Nothing is loaded yet, so the right button must leave the menu closed.
    QTest::mousePress(strip, Qt::RightButton, {}, QPoint(700, 10));
    EXPECT_FALSE(popup->isVisible());
    // A project without file lines counts as loaded although it brings no sources. This separates
    // the condition for showing the menu from the one for enabling its source code item.
    openThroughDialog(folder.write("Empty.vbp", "Type=Exe\r\n"));
    QTest::mousePress(strip, Qt::RightButton, {}, QPoint(700, 10));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(action("mnuToolbarCodeSheet")->isEnabled());  // no sources were loaded
    EXPECT_TRUE(action("mnuToolbarCodelinker")->isEnabled());
    popup->close();
}

}  // namespace
}  // namespace quillbox::testing

namespace quillbox::testing {
namespace {

TEST_F(Toolbar, TheRightMouseButtonInATextPaneShowsTheTextMenu) {
    start();
    openThroughDialog(writeThreeFileProject());
    QPlainTextEdit& text = window->sourceWindows().active()->text();
    // The signal is emitted directly, so the test covers the pane's connection to the menu without
    // depending on how a platform turns a right click into a menu request.
    emit text.customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = find<QMenu>("mnuText");
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    // Characters 0 to 3 are "cut", so the space before "me" remains in the pane.
    showSelected("cut me", 0, 3);
    action("mnuTextCut")->trigger();
    EXPECT_EQ(clipboard.text(), "cut");
    EXPECT_EQ(activeText(), " me");
}

TEST_F(Toolbar, TypingInAnOpenListNarrowsItToTheNamesThatHoldTheText) {
    start();
    // "load" occurs in LoadStock and at the end of Unload but not in SaveStock, so a filter that
    // looks at the start of names alone would fail.
    openThroughDialog(folder.write("N.bas", "Sub LoadStock()\r\nEnd Sub\r\nSub SaveStock()\r\nEnd Sub\r\n"
                                            "Sub Unload()\r\nEnd Sub\r\n"));
    auto* procedures = find<QComboBox>("Combo1");
    const QStringList all = items("Combo1");
    ASSERT_TRUE(all.contains("LoadStock") && all.contains("SaveStock") && all.contains("Unload"));
    // The list has to be open first, because the typed keys go to its view and not to the closed
    // box.
    procedures->showPopup();
    auto* view = qobject_cast<QListView*>(procedures->view());
    const auto shown = [&] {
        QStringList names;
        // Filtering hides rows in the view while the box keeps all its entries, so the row numbers
        // in "all" stay valid during the search.
        for (int row = 0; row < procedures->count(); ++row)
            if (!view->isRowHidden(row)) names << procedures->itemText(row);
        return names;
    };
    QTest::keyClicks(view, "LOAD");
    EXPECT_EQ(shown(), (QStringList{"LoadStock", "Unload"}));
    // The first match becomes the current row, ready to be chosen.
    EXPECT_EQ(view->currentIndex().row(), all.indexOf("LoadStock"));
    // The letters add up to "LOADs", which matches LoadStock whatever the case.
    QTest::keyClicks(view, "s");
    EXPECT_EQ(shown(), (QStringList{"LoadStock"}));
    // Three steps back shorten "LOADs" to "LO", which brings Unload back and still leaves out
    // SaveStock.
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(shown(), (QStringList{"LoadStock", "Unload"}));  // "LO"
    // Closing the list has to drop the typed text, or the next opening would still be narrowed by
    // "LO".
    procedures->hidePopup();
    procedures->showPopup();
    EXPECT_EQ(shown(), all);  // it opens whole again
    procedures->hidePopup();
}

}  // namespace
}  // namespace quillbox::testing
