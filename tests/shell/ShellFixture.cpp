/*
 * Builds the project files, main window and lookups that the shell tests share. A test normally
 * calls start first, then opens a project through the scripted file dialog, and after that reads
 * captions, lists and panes or triggers actions. The window, the fake services and the printing
 * tools all belong to the fixture, so every helper works on the same running shell.
 */
#include "shell/ShellFixture.h"

#include "app/BuildTools.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "support/PaneText.h"

#include <QPlainTextEdit>

namespace quillbox::testing {

namespace {

// Form_Load, Command1_Click and Tally, together with Rename in the class, make the four subs that
// the project information test counts. Adding or removing a Sub here changes that number.
constexpr const char* kForm =
    "VERSION 5.00\r\n"
    "Begin VB.Form Form1\r\n"
    "   Caption = \"Main\"\r\n"
    "End\r\n"
    "Attribute VB_Name = \"Form1\"\r\n"
    "Option Explicit\r\n"
    "Dim mCount As Integer\r\n"
    "Private Sub Form_Load()\r\n"
    "    mCount = 0\r\n"
    "End Sub\r\n"
    "Private Sub Command1_Click()\r\n"
    "    Tally\r\n"
    "End Sub\r\n"
    "Sub Tally()\r\n"
    "    mCount = mCount + 1\r\n"
    "End Sub\r\n";

constexpr const char* kModule =
    "Attribute VB_Name = \"Module1\"\r\n"
    "Global gTotal As Long\r\n"
    "Function Twice(x As Long) As Long\r\n"
    "    Twice = 2 * x\r\n"
    "End Function\r\n";

constexpr const char* kClass =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1\r\n"
    "END\r\n"
    "Attribute VB_Name = \"Class1\"\r\n"
    "Private mName As String\r\n"
    "Sub Rename(s As String)\r\n"
    "    mName = s\r\n"
    "End Sub\r\n";

}  // namespace

std::string ShellFixture::writeThreeFileProject() {
    // The file is written in capitals while the project file says "Form1.frm", so opening the
    // project also exercises finding a file whose name differs in case.
    folder.write("FORM1.FRM", kForm);
    folder.write("Module1.bas", kModule);
    folder.write("Class1.cls", kClass);
    return folder.write("Three.vbp",
                        "Type=Exe\r\nForm=Form1.frm\r\nModule=Module1; Module1.bas\r\nClass=Class1; Class1.cls\r\n"
                        "Title=\"Three\"\r\n");
}

// Settings that a test wants in force at start-up must be written before this call. The tools are
// built onto a finished window, so BuildTools has to follow its construction. Calling start again
// replaces the window and the printing object.
void ShellFixture::start() {
    const shell::Services services = FakeServices::services();
    window = std::make_unique<shell::MainWindow>(project, services);
    printer.setOutputFormat(QPrinter::PdfFormat);  // as if "Print to file" was chosen: never a real printer
    printing = std::make_unique<app::Printing>(app::Printing{{printer, dialogs}, {}});
    app::BuildTools(*window, project, services, *printing);
    window->show();
}

void ShellFixture::openThroughDialog(const std::string& path) {
    // The answer is queued before the trigger because the action asks for the file while it runs.
    dialogs.chooseNextFile(path);
    action("MenuOpenen")->trigger();
}

QStringList ShellFixture::captions() const {
    QStringList result;
    for (shell::SourceWindow* source : window->sourceWindows().windows()) result << source->windowTitle();
    return result;
}

QStringList ShellFixture::items(const char* comboName) const {
    QStringList result;
    const QComboBox* list = find<QComboBox>(comboName);
    for (int i = 0; i < list->count(); ++i) result << list->itemText(i);
    return result;
}

QString ShellFixture::activeText() const {
    shell::SourceWindow* active = window->sourceWindows().active();
    // An empty result means either an empty pane or no active source window; a test that cares
    // should check the captions as well.
    return active ? active->text().toPlainText() : QString();
}

QString ShellFixture::sharedText() const {
    shell::SourceWindow* shared = window->sourceWindows().sharedIfOpen();
    return shared ? shared->text().toPlainText() : QString();
}

QPlainTextEdit& ShellFixture::showSelected(const QString& text, int from, int to) {
    // A source window must be active, since its pane is used without a check.
    return ShowSelected(window->sourceWindows().active()->text(), text, from, to);
}

}  // namespace quillbox::testing
