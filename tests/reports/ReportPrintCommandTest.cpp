// "CodeCounsel file" and "CodeLinker file" print the open report screens into PDF files.
#include "base/NameAndVersion.h"
#include "shell/ShellFixture.h"
#include "support/PdfText.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QPlainTextEdit>

#include <filesystem>

namespace quillbox::testing {
namespace {

using host::Answer;

class ReportPrinting : public ShellFixture {
protected:
    void SetUp() override {
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));  // reports go to HOME's data folder
        start();
        openThroughDialog(writeThreeFileProject());
    }
    void TearDown() override { qputenv("HOME", oldHome_); }

    void runTool(const char* menu) {
        dialogs.answerNext(Answer::Yes);
        action(menu)->trigger();
    }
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
    screen->text().appendPlainText("A LINE TYPED IN THE WINDOW");
    const std::string pdf = (folder.path() / "counsel.pdf").string();
    dialogs.chooseNextFile(pdf);
    const std::size_t fileDialogs = dialogs.fileRequests().size();
    action("mnuPrintCodeCounsel")->trigger();

    ASSERT_EQ(dialogs.fileRequests().size(), fileDialogs + 1);
    const host::FileDialogRequest& saveAs = dialogs.fileRequests().back();
    EXPECT_EQ(saveAs.title, "Print to PDF file");
    EXPECT_TRUE(saveAs.fileName.ends_with("/Three.OPT.pdf")) << saveAs.fileName;
    EXPECT_EQ(dialogs.messageTexts().back(), "Printed to " + pdf);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("CodeCounsel report project Three"), std::string::npos) << text;
    EXPECT_NE(text.find("A LINE TYPED IN THE WINDOW"), std::string::npos);
    EXPECT_NE(text.find("Page 1"), std::string::npos);
}

TEST_F(ReportPrinting, SaysWhyNothingWasPrinted) {
    runTool("mnuCodeXRef");
    dialogs.chooseNextFile(std::nullopt);  // the save dialog cancelled
    action("mnuPrintCodeLinker")->trigger();
    EXPECT_TRUE(dialogs.messageTexts().back().starts_with("Nothing was printed: ")) << dialogs.messageTexts().back();

    dialogs.chooseNextFile((folder.path() / "no folder" / "x.pdf").string());
    action("mnuPrintCodeLinker")->trigger();
    EXPECT_NE(dialogs.messageTexts().back().find("x.pdf cannot be written"), std::string::npos);

    reportScreen(".XRF")->close();
    const std::size_t fileDialogs = dialogs.fileRequests().size();
    action("mnuPrintCodeLinker")->trigger();
    EXPECT_EQ(dialogs.messageTexts().back(), "No report window is open, so there is nothing to print.");
    EXPECT_EQ(dialogs.fileRequests().size(), fileDialogs);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 4) << "only the project's files";
}

}  // namespace
}  // namespace quillbox::testing
