/*
 * Checks the window that reports a listing run and lets the user cancel it. The tests call its
 * display methods directly, click its button or send it a key, and finally let a complete listing
 * run report to it. Questions to the user go to a scripted dialog object, so a Yes has to be
 * queued before the click or key that raises the question.
 */
#include "printing/ListingWindow.h"

#include "host/RecordingSurface.h"
#include "host/testing/ScriptedDialogs.h"
#include "printing/ListingFixture.h"
#include "printing/SourceListing.h"
#include "host/qtkit/CodeEncoding.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace quillbox::printing {
namespace {

class ListingWindowTest : public ::testing::Test {
protected:
    ListingWindowTest() {
        mainWindow.resize(800, 600);
        mainWindow.show();
    }
    QString label(const char* name) const { return window.findChild<QLabel*>(name)->text(); }
    QPushButton& cancelButton() const { return *window.findChild<QPushButton*>("StopPrintKnop"); }

    // Declaration order matters: window is built from the three members above it, so it comes
    // last, and being destroyed first it has them valid for its whole life.
    QWidget mainWindow;
    host::testing::ScriptedDialogs dialogs;
    host::CodeEncoding encoding;  // the shell's, which the window reads
    ListingWindow window{&mainWindow, encoding, dialogs};
};

// Counts the paint events a widget gets.
class PaintCount : public QObject {
public:
    // Qt drops the filter by itself when this object is destroyed, so a counter on the stack may
    // go before the widget it watches.
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Counted before the widget handles the event; returning false then lets the paint go
        // ahead as usual.
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(ListingWindowTest, ShowsTheRunInItsStatusFrame) {
    // Empties the queue of paints left from showing the main window, so that those counted below
    // come after update().
    QApplication::processEvents();
    const PaintCount mainWindowPaints(mainWindow);
    // update() merely schedules a paint. A count above zero therefore means that
    // showOverMainWindow() let pending paints run before it returned.
    mainWindow.update();  // where the question box stood
    window.showOverMainWindow();
    EXPECT_GT(mainWindowPaints.paints, 0) << "the main window is painted before the run starts";
    EXPECT_TRUE(window.findChild<QLabel*>("lblVersie")->isEnabled());
    EXPECT_EQ(window.objectName(), "Form13");
    EXPECT_EQ(window.windowTitle(), "CodeListing");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window.findChild<QGroupBox*>("frm_PrintMain")->title(), "Printing status");
    EXPECT_EQ(label("Label1"), "Page 1");
    EXPECT_EQ(label("Label2"), "Printing...");
    EXPECT_EQ(label("Label3"), "");
    EXPECT_EQ(label("lblVersie"), "QuillBox 1.0.0");
    EXPECT_EQ(cancelButton().text(), "Cancel");
    window.showPage("Page 7");
    window.showActivity("Printing Module: A.BAS");
    // A lone E9 byte is not valid UTF-8, so this name is read in the chosen encoding, which gives
    // é here.
    window.showItem("Procedure Sub Caf\xE9()");
    EXPECT_EQ(label("Label1"), "Page 7");
    EXPECT_EQ(label("Label2"), "Printing Module: A.BAS");
    EXPECT_EQ(label("Label3"), QString::fromUtf8("Procedure Sub Café()"));
}

// Names read as everywhere else in the program: UTF-8 when they are, else in the chosen encoding.
TEST_F(ListingWindowTest, ShowsNamesInTheEncodingTheWindowsUse) {
    // Assigned after the window was built: the window has to look at this object at each use, not
    // at a copy taken in its constructor.
    encoding = host::CodeEncoding("Shift_JIS");
    window.showActivity("Printing Module: \x93\xFA\x96\x7B.bas");
    // These six bytes are valid UTF-8 and are read as such although Shift_JIS is chosen; the bytes
    // in the line above are not, since 93 cannot start a UTF-8 character.
    window.showItem("Procedure Sub \xE6\x97\xA5\xE6\x9C\xAC()");
    EXPECT_EQ(label("Label2"), QString::fromUtf8("Printing Module: \u65E5\u672C.bas"));
    EXPECT_EQ(label("Label3"), QString::fromUtf8("Procedure Sub \u65E5\u672C()"));
}

TEST_F(ListingWindowTest, CancelStopsTheRunOnlyWhenTheUserSaysYes) {
    window.showOverMainWindow();
    // No answer is queued for this first question, and the run must go on: anything but a clear
    // Yes leaves cancelRequested() false.
    cancelButton().click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Quit printing?");
    EXPECT_EQ(dialogs.messages()[0].title, "Cancel printing");
    EXPECT_EQ(dialogs.messages()[0].buttons, host::MessageButtons::YesNo);
    EXPECT_EQ(dialogs.messages()[0].icon, host::MessageIcon::Stop);
    EXPECT_FALSE(window.cancelRequested());
    EXPECT_TRUE(window.isVisible());
    dialogs.answerNext(host::Answer::Yes);
    // Escape goes the same way as the button: it raises the question a second time, and now the
    // queued Yes counts.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_TRUE(window.cancelRequested());
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

// A click that waits in the event queue reaches Cancel while the run yields. The window
// takes events every 30 ms, so the click lands within two of those; the run is long enough
// (some 15,000 pages) that a fast machine does not reach the bound below in that time.
TEST_F(ListingWindowTest, AClickOnCancelDuringARunEndsItWithPrintAbend) {
    project::Project project;
    for (int row = 0; row < 100000; ++row)
        testing::AddRow(project, "A.BAS", "P", "Sub P()\r\n  x = 1\r\n  y = 2\r\n  z = 3\r\nEnd Sub\r\n");
    window.showOverMainWindow();
    dialogs.answerNext(host::Answer::Yes);
    // The timer can fire no earlier than the first time the run lets events through, so the click
    // arrives in the middle of the run and not before it.
    QTimer::singleShot(0, &cancelButton(), [this] {
        const QPointF centre = QRectF(cancelButton().rect()).center();
        const QPointF global = cancelButton().mapToGlobal(centre);
        // The buttons argument is the state after the event: left held for the press, none for the
        // release. Posted events belong to Qt, which deletes them after delivery.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QApplication::postEvent(&cancelButton(), new QMouseEvent(type, centre, global, Qt::LeftButton,
                                                                     type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                      : Qt::NoButton,
                                                                     Qt::NoModifier));
    });
    std::ostringstream trace;
    host::RecordingSurface surface(trace);
    reports::PrintState state;
    const ListingJob job{project, {}, {}};
    // The window is passed twice because it fills two roles for the run, the last two parameters.
    PrintSourceListing(surface, state, job, window, window);
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Quit printing?"});
    EXPECT_TRUE(trace.str().ends_with("\tprint abend\nenddoc\n"));
    EXPECT_LT(state.pageNumber, 5000);
}

}  // namespace
}  // namespace quillbox::printing
