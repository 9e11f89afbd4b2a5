// Files dropped on the main window open as "&Open..." would open them.
#include "shell/ShellFixture.h"

#include "shell/FileDrops.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

namespace quillbox::testing {
namespace {

// Plays a drag and drop by sending Qt's events straight to a widget, with data like a file
// manager's. The text beside the URLs matters: a text pane would by itself insert it, which is
// what the pane checks below rule out.
class DroppedFiles : public ShellFixture {
protected:
    // The caller owns the data and must keep it until the drop is over, since the events only
    // point to it. A temporary in the call to drop() lives just long enough.
    static std::unique_ptr<QMimeData> filesData(const QStringList& paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        data->setText(paths.join('\n'));  // as file managers add
        return data;
    }
    // Drags data over target and drops it; true when the drop was taken.
    static bool drop(QWidget& target, const QMimeData& data) {
        const QPoint at = target.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        // As in a real drag, a widget that refuses the enter event is never sent the drop.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &dropped);
        // Lets work that the drop has queued run before the caller looks at the window.
        QApplication::processEvents();
        return dropped.isAccepted();
    }
};

TEST_F(DroppedFiles, TheFirstOpenableFileOfADropIsOpened) {
    // Nothing is created under /p, so these cases choose by the name alone.
    const auto open = [](std::initializer_list<const char*> names) {
        QMimeData data;
        QList<QUrl> urls;
        for (const char* name : names) urls << QUrl::fromLocalFile(QString("/p/") + name);
        data.setUrls(urls);
        return shell::OpenableDroppedFile(data);
    };
    EXPECT_EQ(open({"A.VBP"}), "/p/A.VBP");
    // The order of the drop decides among openable files: notes.txt is passed over and Form1.frm
    // comes before B.bas.
    EXPECT_EQ(open({"notes.txt", "Form1.frm", "B.bas"}), "/p/Form1.frm");
    EXPECT_EQ(open({"a.Mak"}), "/p/a.Mak");
    EXPECT_EQ(open({"C.cls"}), "/p/C.cls");
    EXPECT_EQ(open({"Form1.FRX"}), "/p/Form1.FRX");
    for (const char* designer : {"User.ctl", "Doc.DOB", "Page.pag", "Report.Dsr"})
        EXPECT_EQ(open({designer}), std::string("/p/") + designer);
    // A file named just "vbp" has no extension, so it does not count as a project.
    EXPECT_EQ(open({"notes.txt", "vbp"}), std::nullopt);
    QMimeData web;
    // The name would do, but the URL is not a local file.
    web.setUrls({QUrl("https://example.org/A.vbp")});
    EXPECT_EQ(shell::OpenableDroppedFile(web), std::nullopt);
}

TEST_F(DroppedFiles, AProjectDroppedOnTheMainWindowOpensAndOnATextPaneToo) {
    start();
    QStringList recent;
    QObject::connect(window.get(), &shell::MainWindow::addToRecentList, [&](const QString& p) { recent << p; });
    const QString project = QString::fromStdString(writeThreeFileProject());
    EXPECT_TRUE(drop(*window, *filesData({project})));
    EXPECT_EQ(window->windowTitle(), "QuillBox - Three.vbp");
    EXPECT_EQ(recent, QStringList{project});

    // On a pane the file is opened, not its name typed in.
    QPlainTextEdit& pane = window->sourceWindows().active()->text();
    // Set before the drop, because the question comes up while the drop is being handled.
    dialogs.answerNext(host::Answer::Yes);  // "Close the current file(s)?"
    const QString module = QString::fromStdString(folder.write("Extra.bas", "Attribute VB_Name = \"E\"\r\nSub Extra()\r\nEnd Sub\r\n"));
    // The viewport, not the pane, receives the drag events of a scrolling text widget.
    EXPECT_TRUE(drop(*pane.viewport(), *filesData({module})));
    EXPECT_EQ(window->windowTitle(), "QuillBox - Extra.bas");
    // Exactly one question in the whole test so far: the first drop found nothing open and asked
    // nothing.
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Close the current file(s)?"});

    EXPECT_FALSE(drop(*window, *filesData({folder.path().string().c_str() + QString("/notes.txt")})));

    // Another kind of file on a pane: refused, and its name is not typed into the code.
    QPlainTextEdit& extraPane = window->sourceWindows().active()->text();
    // Taken from the newly active pane, since the drop above closed the file that the earlier pane
    // showed.
    const QString before = extraPane.toPlainText();
    EXPECT_FALSE(drop(*extraPane.viewport(), *filesData({folder.path().string().c_str() + QString("/notes.txt")})));
    EXPECT_EQ(extraPane.toPlainText(), before);
}

}  // namespace
}  // namespace quillbox::testing
