// "CodeCounsel file" and "CodeLinker file" print the open report screens into PDF files.
#include "base/NameAndVersion.h"
#include "host/EventPump.h"
#include "host/qt/QtPrintSurface.h"
#include "reports/ReportPrinter.h"
#include "shell/ShellFixture.h"
#include "support/PdfText.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QPlainTextEdit>

#include <filesystem>

namespace quillbox::testing {
namespace {

using host::Answer;

// Each test begins with a project of its own open in the main window. The project lies in folder
// and the reports go to home, so a test can count what printing adds beside the project.
class ReportPrinting : public ShellFixture {
protected:
    void SetUp() override {
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));  // reports go to HOME's data folder
        start();
        openThroughDialog(writeThreeFileProject());
    }
    void TearDown() override { qputenv("HOME", oldHome_); }

    // The answer is queued before the command, which asks its question while trigger() is running.
    void runTool(const char* menu) {
        dialogs.answerNext(Answer::Yes);
        action(menu)->trigger();
    }
    // The caption of a report screen holds the report's path, so the extension tells the two kinds
    // apart. Gives null when no such screen is open.
    shell::SourceWindow* reportScreen(const char* extension) const {
        for (shell::SourceWindow* screen : window->sourceWindows().windows())
            if (screen->caption().find(extension) != std::string::npos) return screen;
        return nullptr;
    }

    TempFolder home;
    QByteArray oldHome_;
};

TEST_F(ReportPrinting, PrintsTheReportScreenAsItStandsIntoTheNamedPdf) {
    runTool("MenuMinimaliseer");
    shell::SourceWindow* screen = reportScreen(".OPT");
    ASSERT_NE(screen, nullptr);
    // This line is in the window only and not in the saved report, so finding it in the PDF shows
    // that the window's text was printed.
    screen->text().appendPlainText("A LINE TYPED IN THE WINDOW");
    const std::string pdf = (folder.path() / "counsel.pdf").string();
    dialogs.chooseNextFile(pdf);
    const std::size_t fileDialogs = dialogs.fileRequests().size();
    action("mnuPrintCodeCounsel")->trigger();

    ASSERT_EQ(dialogs.fileRequests().size(), fileDialogs + 1);
    const host::FileDialogRequest& saveAs = dialogs.fileRequests().back();
    EXPECT_EQ(saveAs.title, "Print to PDF file");
    // The offered name is the report's file name with .pdf added, here as a full path.
    EXPECT_EQ(saveAs.fileName, (folder.path() / "Three.OPT.pdf").string());  // beside the project
    // HOME has no Documents folder: the name offered is in a folder that is there
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(saveAs.fileName).parent_path())) << saveAs.fileName;
    EXPECT_EQ(dialogs.messageTexts().back(), "Printed to " + pdf);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("CodeCounsel report project Three"), std::string::npos) << text;
    EXPECT_NE(text.find("A LINE TYPED IN THE WINDOW"), std::string::npos);
    EXPECT_NE(text.find("Page 1"), std::string::npos);
    // The title and creator are compared with the padding PdfInfo lines its columns up with.
    const std::string info = PdfInfo(pdf);
    for (const char* line : {"Title:           CodeCounsel report project Three\n", "Creator:         QuillBox\n"})
        EXPECT_NE(info.find(line), std::string::npos) << line << info;
}

// What the window shows is what prints, also letters the chosen encoding has not got.
TEST_F(ReportPrinting, PrintsEveryLetterTheWindowShows) {
    runTool("mnuCodeXRef");
    shell::SourceWindow* screen = reportScreen(".XRF");
    ASSERT_NE(screen, nullptr);
    // An umlaut, a sharp s and two Japanese characters: no single-byte code page has them all, so
    // a detour through one would lose some.
    screen->text().appendPlainText(QString::fromUtf8("Gr\u00FC\u00DFe \u65E5\u672C"));
    const std::string pdf = (folder.path() / "linker.pdf").string();
    dialogs.chooseNextFile(pdf);
    action("mnuPrintCodeLinker")->trigger();
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Gr\u00FC\u00DFe \u65E5\u672C"), std::string::npos) << text;
}

TEST_F(ReportPrinting, SaysWhyNothingWasPrinted) {
    runTool("mnuCodeXRef");
    // Cancelling is answered with a message too, so the user is not left guessing whether
    // something was printed.
    dialogs.chooseNextFile(std::nullopt);  // the save dialog cancelled
    action("mnuPrintCodeLinker")->trigger();
    EXPECT_TRUE(dialogs.messageTexts().back().starts_with("Nothing was printed: ")) << dialogs.messageTexts().back();

    // The folder in this path does not exist, so the file cannot be created.
    dialogs.chooseNextFile((folder.path() / "no folder" / "x.pdf").string());
    action("mnuPrintCodeLinker")->trigger();
    EXPECT_NE(dialogs.messageTexts().back().find("x.pdf could not be written"), std::string::npos);

    reportScreen(".XRF")->close();
    // Counted after the report screen is closed: with no window to print, the command must give
    // its message before it asks for a file name.
    const std::size_t fileDialogs = dialogs.fileRequests().size();
    action("mnuPrintCodeLinker")->trigger();
    EXPECT_EQ(dialogs.messageTexts().back(), "No report window is open, so there is nothing to print.");
    EXPECT_EQ(dialogs.fileRequests().size(), fileDialogs);
    // Neither the cancelled nor the failed print has left a file behind or made the missing
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 4) << "only the project's files";
}

// A report line with no blank, too wide for the page, is cut after a whole character.
TEST(ReportPrinter, CutsAWideLineAfterAWholeCharacter) {
    const TempFolder folder;
    const std::string pdf = (folder.path() / "report.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    // A printer that cannot be started gives no surface but a failure, whose message is shown if
    // the test stops here.
    const host::QtPrintSurface::Started started = host::QtPrintSurface::Begin(printer, host::CodeEncoding());
    ASSERT_NE(started.surface, nullptr) << started.failure->message;
    std::string line = "Name ";
    // Two characters of three bytes each, 60 times over, make 360 bytes without a blank. A cut
    // within the three bytes would spoil a character, and the counts below would fall short of 60.
    for (int i = 0; i < 60; ++i) line += "\xE6\x97\xA5\xE6\x9C\xAC";  // U+65E5 U+672C
    reports::PrintState state;
    host::EventPump pump;
    reports::PrintReportText(*started.surface, state, line + "\r\n", 1, 1, "Header", "", pump);
    // The PDF is complete only once the document has ended, so this comes before the text is read
    // back.
    started.surface->endDocument();
    const std::string text = PdfText(pdf);
    for (const char* character : {"\u65E5", "\u672C"}) {
        std::size_t count = 0;
        // Going on one byte after a match is enough: in UTF-8 the later bytes of a character
        // cannot begin another, so none is counted twice.
        for (std::size_t at = text.find(character); at != std::string::npos; at = text.find(character, at + 1)) ++count;
        EXPECT_EQ(count, 60u) << character << "\n" << text;
    }
}

}  // namespace
}  // namespace quillbox::testing
