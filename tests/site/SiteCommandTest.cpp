/*
 * Exports a project as a site through the menu command and checks the files, the page handed to
 * the browser and the messages. One fixture runs the command in the full main window, where
 * opening and closing a project switches it on and off; the other runs it alone on a fake host. In
 * both, the answer of the folder chooser is set before the command is triggered, because the
 * chooser is asked while the command runs.
 */
#include "compose/GatherSiteInputs.h"
#include "shell/ShellFixture.h"
#include "site/SiteCommand.h"
#include "support/ToolFixture.h"

#include <QApplication>
#include <QStatusBar>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace quillbox;

const std::string kSample = std::string(QUILLBOX_EXAMPLES_DIR) + "/StockKeeper.vbp";

// The command in the main window, enabled by an open.
class SiteCommandTest : public quillbox::testing::ShellFixture {
protected:
    // Opens no project, so that a test can first see the command disabled.
    void SetUp() override { start(); }

    void openSample() { openThroughDialog(kSample); }
    void exportInto(std::optional<std::string> folder) {
        // Has to come before the trigger, which asks for the folder at once. An empty optional
        // stands for a cancelled chooser.
        dialogs.chooseNextFile(std::move(folder));
        action("mnuExportHtml")->trigger();
    }
};

// The command alone on the fake doorway, over a project read as an open reads it.
class SiteExport : public quillbox::testing::ToolFixture {
protected:
    // Making the command is enough for its action to be found by name; the tests load a project
    // afterwards.
    SiteExport() { new site::SiteCommand(host, project, services, compose::GatherSiteInputs); }

    void exportInto(std::optional<std::string> folder) {
        dialogs.chooseNextFile(std::move(folder));
        action("mnuExportHtml").trigger();
    }
};

TEST_F(SiteCommandTest, TheSiteIsWrittenIntoTheChosenFolderAndItsStartPageOpened) {
    EXPECT_FALSE(action("mnuExportHtml")->isEnabled()) << "nothing to export before a project opens";
    openSample();
    ASSERT_TRUE(action("mnuExportHtml")->isEnabled());
    EXPECT_EQ(action("mnuExportHtml")->text(), "Export as &HTML...");
    const fs::path site = folder.path() / "site";
    exportInto(site.string());
    EXPECT_EQ(dialogs.fileRequests().back().title, "Export as HTML: the site's folder");
    EXPECT_EQ(dialogs.fileRequests().back().folder, std::string(QUILLBOX_EXAMPLES_DIR) + "/");  // the project's
    EXPECT_TRUE(fs::is_regular_file(site / "frmMain.frm.html"));
    EXPECT_TRUE(fs::is_regular_file(site / "pictures" / "frmMain.frm-1.ico"));
    ASSERT_EQ(browser.pages().size(), 1u);
    EXPECT_EQ(browser.pages().front(), (site / "index.html").string());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              "The site is written to " + site.string() + ", " + (site / "index.html").string());
    EXPECT_EQ(window->findChild<QWidget*>("frmSite"), nullptr) << "the progress window is gone";

    // Without a browser it says so, with the folder; the next command clears the note.
    browser.setStarts(false);
    // The folder already holds the site from the first export and is accepted again, unlike one
    // with other files in it.
    exportInto(site.string());
    ASSERT_EQ(dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(dialogs.messageTexts().front(), "The site is written to " + site.string() +
                                                  ", but no web browser could be started to show it: open " +
                                                  (site / "index.html").string() + " in one.");
    // The news went into a message this time, so the status bar must not go on showing the note of
    // the first export.
    EXPECT_EQ(window->statusBar()->currentMessage(), "");
    browser.setStarts(true);
    exportInto(site.string());
    EXPECT_NE(window->statusBar()->currentMessage(), "");
    action("mnuSyntaxColours")->trigger();
    EXPECT_EQ(window->statusBar()->currentMessage(), "");

    action("MenuSluitMDI")->trigger();
    EXPECT_FALSE(action("mnuExportHtml")->isEnabled());
}

TEST_F(SiteExport, ACancelledChooserWritesNothingAndARefusedFolderIsNamed) {
    load(kSample);
    exportInto(std::nullopt);
    EXPECT_TRUE(browser.pages().empty());
    EXPECT_TRUE(dialogs.messages().empty());

    // One file that belongs to no site is enough for the folder to be refused.
    const std::string notes = folder.write("busy/notes.txt", "mine");
    exportInto((folder.path() / "busy").string());
    EXPECT_TRUE(browser.pages().empty());
    ASSERT_EQ(dialogs.messageTexts().size(), 1u);
    EXPECT_NE(dialogs.messageTexts().front().find("holds other files and no site QuillBox wrote"), std::string::npos);
    // Still a single entry, the notes file, so the refusal came before anything was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "busy"), fs::directory_iterator()), 1);
}

TEST_F(SiteExport, CodeThatIsNotUtf8IsReadInTheEncodingChosenInTheProgram) {
    // Set before the project is loaded and exported. The six bytes above 7F in the comment are one
    // letter each in this encoding and have to come out as twelve bytes of UTF-8.
    host.encoding = host::CodeEncoding("Windows-1251");
    load(folder.write("Cyr.bas", "Attribute VB_Name = \"Cyr\"\r\nSub Main()\r\n' \xCF\xF0\xE8\xE2\xE5\xF2\r\nEnd Sub\r\n"));
    const fs::path site = folder.path() / "site";
    exportInto(site.string());
    EXPECT_NE(quillbox::testing::ReadFileBytes(site / "Cyr.bas.html").find("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"),
              std::string::npos);
}

}  // namespace
