// CodeCounsel and CodeLinker from the main window: the progress window, the saved
// report, the report screen, the project-window item and the print entry.
#include "analysis/CounselReport.h"
#include "analysis/CounselRun.h"
#include "analysis/Findings.h"
#include "analysis/FindingsFormats.h"
#include "project/GitCheckout.h"
#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "host/qtkit/ShownText.h"
#include "index/SymbolIndex.h"
#include "project/RootedPaths.h"
#include "project/SourceReader.h"
#include "shell/ProjectWindow.h"
#include "project/SourcePaths.h"
#include "shell/ShellFixture.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/CodePane.h"
#include "support/PlacesRows.h"
#include "xref/CrossReference.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBlock>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <map>

namespace quillbox::testing {
namespace {

using host::Answer;

const std::string kSample = std::string(QUILLBOX_EXAMPLES_DIR) + "/StockKeeper.vbp";
// The rows the project window shows for the sample, compared whole, so the tab at the end of each
// counts too.
const std::vector<std::string> kFiles = {"frmMain.frm\t", "frmAbout.frm\t", "Inventory.bas\t", "StockItem.cls\t",
                                         "Controls\\StockGauge.ctl\t"};

// What the progress window showed when the report screen came up.
struct ProgressSeen {
    bool existed = false;
    // Starts as true, so a run in which no progress window was found also fails the check for a
    // hidden one.
    bool visible = true;
    QString caption;
    std::map<QString, QString> labels;
    bool versionEnabled = false;
    bool painted = false;  // at any time of the run
};

// Notes whether the widget named name gets a paint event.
class PaintWatch : public QObject {
public:
    // The filter sits on the application, not on the widget, because the progress window need not
    // exist yet when the watch is made.
    PaintWatch(const char* name, bool& painted) : name_(name), painted_(painted) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == name_) painted_ = true;
        // False passes the event on, so the watch only listens and the widget still paints.
        return false;
    }

private:
    QString name_;
    // Refers to the caller's variable, which must outlive the watch.
    bool& painted_;
};

class ReportCommands : public ShellFixture {
protected:
    // Each test has a home of its own, so its data folder is HOME/.qttest/share/QuillBox.
    void SetUp() override {
        oldHome_ = qgetenv("HOME");
        // HOME changes before start(), so the window under test comes up with the new home already
        // in place.
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        start();
    }
    void TearDown() override { qputenv("HOME", oldHome_); }

    static std::string dataFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    }
    // Fits only the tests that open the sample, as the report takes the project's name; the others
    // put their paths together themselves.
    static std::string reportPath(const char* extension) { return dataFolder() + "/StockKeeper" + extension; }

    // Answers the command's question and runs it, noting the named progress window.
    ProgressSeen run(const char* menu, Answer answer, const char* progressName) {
        ProgressSeen seen;
        // Declared before the watch that writes to it, and so destroyed after it.
        bool painted = false;
        const PaintWatch paints(progressName, painted);
        // The progress window is gone again when trigger() returns, so it has to be looked at
        // during the run. The report screen becoming the active subwindow is the moment for that,
        // late enough for the labels to hold their last texts.
        const QMetaObject::Connection watch =
            QObject::connect(&window->mdiArea(), &QMdiArea::subWindowActivated, [&] {
                const auto* progress = window->findChild<QDialog*>(progressName);
                // Other activations may come when there is no progress window; they leave what was
                // noted before as it is.
                if (!progress) return;
                // Replaces the whole record, so the last activation counts. That would also reset
                // painted, which is why it has a variable of its own and is copied in after the
                // run.
                seen = {true, progress->isVisible(), progress->windowTitle(), {}};
                for (const QLabel* label : progress->findChildren<QLabel*>())
                    seen.labels[label->objectName()] = label->text();
                // Both progress windows must have a label of this name, as it is used without a
                // test for null.
                seen.versionEnabled = progress->findChild<QLabel*>("lblVersie")->isEnabled();
            });
        // Queued first, because trigger() asks the question and does the whole run before it
        // returns.
        dialogs.answerNext(answer);
        action(menu)->trigger();
        // The lambda writes to the local seen, so the connection must not outlive this call.
        QObject::disconnect(watch);
        // Holds after a No as well, when no progress window should have come up or stayed.
        EXPECT_EQ(window->findChild<QDialog*>(progressName), nullptr) << "unloaded after the run";
        seen.painted = painted;
        return seen;
    }

    std::vector<std::string> projectWindowItems() const {
        std::vector<std::string> result;
        for (int i = 0; i < window->projectWindow().itemCount(); ++i) result.push_back(window->projectWindow().itemText(i));
        return result;
    }

    static void expectHiddenAtTheEnd(const ProgressSeen& seen, const QString& caption,
                                     std::map<QString, QString> labels) {
        EXPECT_TRUE(seen.existed);
        EXPECT_FALSE(seen.visible);
        EXPECT_EQ(seen.caption, caption);
        // The version label reads the same in both progress windows, so callers leave it out. The
        // maps are then compared whole: a label too many fails as well as a wrong text.
        labels["lblVersie"] = QString::fromStdString(NameAndVersion());
        EXPECT_EQ(seen.labels, labels);
        EXPECT_TRUE(seen.versionEnabled);
        EXPECT_TRUE(seen.painted);  // however short the run
    }

    // The report screen in front shows the text under the report's path; the project
    // window lists it after the files, and only the report's print entry is enabled.
    void expectReportScreen(const std::string& path, const std::string& text, const std::string& item,
                            const char* printEntry, const char* otherPrintEntry) const {
        EXPECT_EQ(window->sourceWindows().active()->windowTitle(), QString::fromStdString(path));
        // The expected text goes through the same conversion to the code encoding as the shown
        // text, so letters outside plain ASCII compare equal.
        EXPECT_EQ(activeText(), host::ShownCode(host::CodeEncoding(), text));
        std::vector<std::string> items = kFiles;
        items.push_back(item);
        EXPECT_EQ(projectWindowItems(), items);
        EXPECT_TRUE(action(printEntry)->isEnabled());
        EXPECT_FALSE(action(otherPrintEntry)->isEnabled());
    }

    // A file that cannot be read gives a text no report has, so the comparison fails with a
    // readable message.
    std::string fileText(const std::string& path) const { return files.readFile(path).value_or("(missing)"); }

    TempFolder home;

private:
    QByteArray oldHome_;
};

// The date and time a saved report carries, to make it again.
reports::ReportStamp StampOf(const std::string& report) {
    // The date is the ten characters from the first digit after "Date", such as 01-01-2026. The
    // time is the five characters after "Time: ", which is six long, such as 00:00; it stays empty
    // when the report has none. A text without a date makes substr throw, which fails the test.
    const std::size_t date = report.find("Date");
    const std::size_t time = report.find("Time: ");
    return {report.substr(report.find_first_of("0123456789", date), 10),
            time == std::string::npos ? std::string() : report.substr(time + 6, 5)};
}

TEST_F(ReportCommands, CodeCounselSavesItsAdviceAndShowsItInAReportScreen) {
    openThroughDialog(kSample);
    // The progress window is hidden but not yet unloaded when the report screen comes up, so its
    // labels still show the last step, with the percentage at 100.
    expectHiddenAtTheEnd(run("MenuMinimaliseer", Answer::Yes, "Form8"), "QuillBox CodeCounsel",
                         {{"Label4", "Testing..."}, {"Label1", "Preparing report"}, {"Label2", "100%"}});

    const std::string path = reportPath(".OPT");
    const std::string saved = fileText(path);
    analysis::CounselProgress silent;
    // The same report is made again without a window. It takes the stamp of the saved one, since a
    // run a minute later would otherwise differ in the time.
    const std::string report = analysis::RunCounsel(project, files, StampOf(saved), silent).report;
    // The file holds the report after CounselFileBytes, while the report screen is checked below
    // against the report text itself.
    EXPECT_EQ(saved, analysis::CounselFileBytes(report));
    EXPECT_TRUE(saved.starts_with("Quillbox CodeCounsel report\r\n\r\nProject: Stock Keeper\r\n"));
    expectReportScreen(path, report, "CodeCounsel screen", "mnuPrintCodeCounsel", "mnuPrintCodeLinker");

    // A second run overwrites the file and opens another report screen.
    run("MenuMinimaliseer", Answer::Yes, "Form8");
    // The last item but one is a report too, so the first run's screen has stayed in the list
    // beside the new one.
    EXPECT_EQ(projectWindowItems().end()[-2], "CodeCounsel screen");
    EXPECT_EQ(captions().count(QString::fromStdString(path)), 2);
    // One entry in the folder after two runs shows that the second wrote to the same file name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder()), {}), 1);
    // Guards the test setup: the reports must land in the test's own home and not in that of the
    // person running the tests.
    EXPECT_TRUE(dataFolder().starts_with(home.path().string()));
}

TEST_F(ReportCommands, CodeLinkerSavesTheCrossReferenceAndShowsItInAReportScreen) {
    openThroughDialog(kSample);
    const project::ProcedureTable& table = project.procedures;
    // Rows are counted from 1, so rowCount() is itself the last row. The label shows the name in
    // the form used for searching, made from the upper-case name.
    const std::string lastProcedure(project::SearchName(text::UpperAscii(table.row(table.rowCount()).name)));
    // At the end of the run the labels still name the last file and the last procedure handled.
    expectHiddenAtTheEnd(run("mnuCodeXRef", Answer::Yes, "Form10"), "CodeLinker",
                         {{"Label2", "controls\\stockgauge.ctl"}, {"Label1", QString::fromStdString(lastProcedure)}});

    const std::string path = reportPath(".XRF");
    const std::string saved = fileText(path);
    xref::LinkerProgress silent;
    // The cross reference is built again with the saved date alone; unlike the CodeCounsel report
    // it takes no time. The bytes in the file serve as the expected screen text as well.
    EXPECT_EQ(saved, xref::BuildCrossReference(project, StampOf(saved).date, silent));
    EXPECT_TRUE(saved.starts_with("Quillbox CodeLinker\r\n\r\nProject Stock Keeper\r\n"));
    expectReportScreen(path, saved, "CodeLinker screen", "mnuPrintCodeLinker", "mnuPrintCodeCounsel");
}

// 40 module procedures, each named in the remarks of 40 procedures of another module:
// 1600 reference lines, more than the 32000 bytes a report screen takes.
std::string WriteManyReferences(const TempFolder& folder) {
    std::string called = "Attribute VB_Name = \"Called\"\r\n";
    std::string callers = "Attribute VB_Name = \"Callers\"\r\n";
    std::string mentions = "    '";
    // Numbers from 10 to 49 have two digits each, so no name is the start of another, as P1 would
    // be of P10. One remark names all 40 procedures, and each Q procedure below repeats it, which
    // makes 40 x 40 = 1600 references. At 20 bytes a line these reach 32000 bytes.
    for (int i = 10; i < 50; ++i) mentions += " Sub P" + std::to_string(i);
    for (int i = 10; i < 50; ++i) {
        called += "Sub P" + std::to_string(i) + "()\r\nEnd Sub\r\n";
        callers += "Sub Q" + std::to_string(i) + "()\r\n" + mentions + "\r\nEnd Sub\r\n";
    }
    folder.write("Called.bas", called);
    folder.write("Callers.bas", callers);
    // Called.bas is listed first, and the tests rely on this order for the numbers in the window
    // captions. The path of the project file is returned, ready to be opened.
    return folder.write("Many.vbp", "Module=Called; Called.bas\r\nModule=Callers; Callers.bas\r\nTitle=\"Many\"\r\n");
}

TEST_F(ReportCommands, ReportScreensAreCountedSourceWindowsThatClosingTheProjectCloses) {
    openThroughDialog(kSample);
    run("MenuMinimaliseer", Answer::Yes, "Form8");
    // Closes the whole project, with the report screen among its windows.
    action("MenuSluitMDI")->trigger();
    EXPECT_TRUE(captions().isEmpty());  // the report screen and the shared window too

    openThroughDialog(kSample);
    run("mnuCodeXRef", Answer::Yes, "Form10");
    dialogs.answerNext(Answer::Yes);  // "Close the current file(s)?"
    openThroughDialog(WriteManyReferences(folder));
    // The numbers start at 1 again and the CodeLinker screen is gone, so nothing of the first
    // project's windows is left in the count.
    EXPECT_EQ(captions(), (QStringList{"1: Called.bas", "2: Callers.bas"}));

    // Closing the file windows leaves the project open while a report screen is.
    run("MenuMinimaliseer", Answer::Yes, "Form8");
    // Closing the first window moves the next one to the front, so index 0 is right both times and
    // only the report screen remains.
    window->sourceWindows().windows()[0]->close();
    window->sourceWindows().windows()[0]->close();
    EXPECT_TRUE(action("MenuSluitMDI")->isEnabled());
    // The last window left is the report screen; once it closes too, the project counts as closed
    // and the menu entry goes grey.
    window->sourceWindows().windows().back()->close();
    EXPECT_FALSE(action("MenuSluitMDI")->isEnabled());
}

TEST_F(ReportCommands, ALargeCrossReferenceIsShownAndItsPathNotedInTheStatusBar) {
    openThroughDialog(WriteManyReferences(folder));
    run("mnuCodeXRef", Answer::Yes, "Form10");
    const std::string path = dataFolder() + "/Many.XRF";
    const std::string saved = fileText(path);
    // Makes sure the generated project is large enough; with a smaller text the checks below would
    // prove nothing about size.
    EXPECT_GE(saved.size(), 32000u);
    // The question is the only message box: the size of the report brings up none, and the path
    // goes to the status bar instead.
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"Create cross reference?"});
    EXPECT_EQ(window->sourceWindows().active()->windowTitle(), QString::fromStdString(path));
    EXPECT_EQ(activeText(), host::ShownCode(host::CodeEncoding(), saved));
    EXPECT_EQ(window->statusBar()->currentMessage(), QString::fromStdString("Cross Reference textfile saved as: " + path));
    EXPECT_EQ(projectWindowItems().back(), "CodeLinker screen");
    EXPECT_TRUE(action("mnuPrintCodeLinker")->isEnabled());
}

// Tries both commands twice, first with the answer No and then with a data folder that cannot be
// made, and checks that neither leaves a window, a list item or an enabled print entry.
TEST_F(ReportCommands, AnUnwritableReportOrANoAnswerMakesNoReport) {
    openThroughDialog(kSample);
    const QStringList windowsBefore = captions();
    struct Case {
        const char* menu;
        const char* progress;
        const char* extension;
    };
    const std::vector<Case> cases = {{"MenuMinimaliseer", "Form8", ".OPT"}, {"mnuCodeXRef", "Form10", ".XRF"}};
    for (const Case& c : cases) {
        run(c.menu, Answer::No, c.progress);
        // After a No not even the data folder is made.
        EXPECT_FALSE(std::filesystem::exists(dataFolder())) << c.menu;
    }

    // With a plain file in the folder's place, any path below it fails with "Not a directory",
    // whatever rights the user has. This has to follow the loop above, which checks that nothing
    // exists at that path.
    home.write(".qttest/share/QuillBox", "a file where the data folder would be");
    for (const Case& c : cases) {
        const std::size_t asked = dialogs.messages().size();
        run(c.menu, Answer::Yes, c.progress);
        ASSERT_EQ(dialogs.messages().size(), asked + 2) << c.menu;  // the question and the failure
        const host::Message& message = dialogs.messages().back();
        EXPECT_EQ(message.text, reportPath(c.extension) + " could not be written: Not a directory");
        EXPECT_EQ(message.title, "QuillBox");
        EXPECT_EQ(message.icon, host::MessageIcon::None);
    }
    EXPECT_EQ(captions(), windowsBefore);
    EXPECT_EQ(projectWindowItems(), kFiles);
    EXPECT_FALSE(action("mnuPrintCodeCounsel")->isEnabled());
    EXPECT_FALSE(action("mnuPrintCodeLinker")->isEnabled());
}

// The expected findings come from a second run made without the window, and the table is compared
// with them row by row.
TEST_F(ReportCommands, TheFindingsTableListsTheRunsFindingsAndOpensTheChosenOne) {
    openThroughDialog(kSample);
    EXPECT_FALSE(action("mnuListFindings")->isEnabled());  // no run yet
    run("MenuMinimaliseer", Answer::Yes, "Form8");
    ASSERT_TRUE(action("mnuListFindings")->isEnabled());
    action("mnuListFindings")->trigger();
    auto* table = window->findChild<QDialog*>("frmFindings")->findChild<QTreeWidget*>("List1");
    const QTreeWidgetItem* headings = table->headerItem();
    EXPECT_EQ(QStringList({headings->text(0), headings->text(1), headings->text(2), headings->text(3)}),
              (QStringList{"File", "Procedure", "Line", "Finding"}));

    analysis::CounselProgress silent;
    const analysis::CounselResult result = analysis::RunCounsel(project, files, {"01-01-2026", "00:00"}, silent);
    const std::vector<analysis::Finding> findings = analysis::CounselFindings(
        project, result, index::IndexProject(project, files), project::ProjectRootedPaths(files, project));
    const QStringList rows = PlacesRows(*table);
    // The loop below uses one index for both lists, so unequal lengths must stop the test here.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(findings.size()));
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(findings.empty());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const QStringList columns = rows[static_cast<qsizetype>(i)].split('\t');
        EXPECT_EQ(columns[0].toStdString(), findings[i].file);
        EXPECT_EQ(columns[2], findings[i].line > 0 ? QString::number(findings[i].line) : QString());
        EXPECT_TRUE(columns[3].contains(QString::fromStdString(findings[i].name))) << columns[3].toStdString();
    }
    // A finding in code opens at its line, the name there.
    const auto inCode = std::find_if(findings.begin(), findings.end(), [](const auto& f) { return f.row > 0; });
    // The sample must have a finding in code, and the iterator may be dereferenced only after this
    // check.
    ASSERT_NE(inCode, findings.end());
    // The loop above showed the table in the order of the findings, so the position in the list is
    // also the row in the table.
    const auto index = static_cast<int>(inCode - findings.begin());
    // Stands in for the user's double click or Enter on the row.
    emit table->itemActivated(table->topLevelItem(index), 0);
    const shell::SourceWindow* active = window->sourceWindows().active();
    const QTextCursor cursor = active->text().textCursor();
    // The cursor gives a block number counted from 0 in the text as shown; the pane turns that
    // into the line number the finding uses.
    EXPECT_EQ(active->pane().shownLineNumber(cursor.blockNumber()), inCode->line);
    EXPECT_TRUE(cursor.block().text().contains(QString::fromStdString(inCode->name))) << cursor.block().text().toStdString();
}

TEST_F(ReportCommands, SaveFindingsAsWritesTheLastRunsFindingsInTheFormatOfTheExtension) {
    openThroughDialog(kSample);
    EXPECT_FALSE(action("mnuSaveFindings")->isEnabled());  // no run yet
    run("MenuMinimaliseer", Answer::Yes, "Form8");
    ASSERT_TRUE(action("mnuSaveFindings")->isEnabled());

    analysis::CounselProgress silent;
    // Any stamp will do here: the saved documents must equal these findings although the window's
    // run had another date and time.
    const analysis::CounselResult result = analysis::RunCounsel(project, files, {"01-01-2026", "00:00"}, silent);
    const project::RootedPaths paths = project::ProjectRootedPaths(files, project);
    const std::vector<analysis::Finding> findings =
        analysis::CounselFindings(project, result, index::IndexProject(project, files), paths);
    // The extension in capitals checks that the format is chosen without regard to case.
    for (const auto& [extension, format] : {std::pair{".json", analysis::FindingsFormat::Json},
                                            {".CSV", analysis::FindingsFormat::Csv},
                                            {".sarif", analysis::FindingsFormat::Sarif}}) {
        const std::string path = (home.path() / ("findings" + std::string(extension))).string();
        dialogs.chooseNextFile(path);
        action("mnuSaveFindings")->trigger();
        // The SARIF also names the checkout the sample lies in, if any.
        EXPECT_EQ(fileText(path), analysis::FindingsDocument(findings, format,
                                                             {{}, project::GitCheckoutHolding(project.openedPath, files),
                                                              paths.root()}))
            << extension;
    }
    const host::FileDialogRequest& asked = dialogs.fileRequests().back();
    EXPECT_EQ(asked.title, "Save findings as");
    // The offered name takes the project's name and .sarif, whatever was chosen in the earlier
    // saves.
    EXPECT_EQ(asked.fileName, "StockKeeper.sarif");
    EXPECT_EQ(asked.folder, project::FolderOf(kSample));  // it starts in the project's folder

    // Another extension, or the project's own file, is refused with a message; nothing is written.
    const std::size_t messages = dialogs.messages().size();
    const std::string other = (home.path() / "findings.txt").string();
    dialogs.chooseNextFile(other);
    action("mnuSaveFindings")->trigger();
    EXPECT_FALSE(std::filesystem::exists(other));
    dialogs.chooseNextFile(kSample);
    // Read before the command runs, to show afterwards that the project file has not been
    // overwritten.
    const std::string sampleBefore = fileText(kSample);
    action("mnuSaveFindings")->trigger();
    EXPECT_EQ(fileText(kSample), sampleBefore);
    // One message for each of the two refused names; the first of them, for the .txt file, is
    // checked in full.
    ASSERT_EQ(dialogs.messages().size(), messages + 2);
    EXPECT_EQ(dialogs.messages()[messages].text,
              "Findings are saved as JSON, CSV or SARIF: give the file the extension .json, .csv or .sarif.");
    dialogs.chooseNextFile(std::nullopt);  // cancelled: nothing happens
    action("mnuSaveFindings")->trigger();
    EXPECT_EQ(dialogs.messages().size(), messages + 2);

    window->closeProject();
    // The findings belong to the open project, so without one there is nothing to save.
    EXPECT_FALSE(action("mnuSaveFindings")->isEnabled());
}

// A group's reports from the main window: a section per project, then the uses across them.
TEST_F(ReportCommands, AGroupsReportsHaveASectionPerProjectAndTheUsesAcrossThem) {
    openThroughDialog(std::string(QUILLBOX_FIXTURES_DIR) + "/group/Shop.vbg");
    run("MenuMinimaliseer", Answer::Yes, "Form8");
    run("mnuCodeXRef", Answer::Yes, "Form10");
    // The columns are the name, the file and project that declare it, then the place of use with
    // its line and the project of that use.
    const std::string crossing = "Discount\tPricing.cls\tShopParts.vbp\tused in Main.bas:5\tShopApp.vbp\r\n";
    // The two reports word the heading differently: CodeCounsel writes a colon after "Project" and
    // CodeLinker does not.
    for (const auto& [extension, heading] : {std::pair{".OPT", "Project: "}, std::pair{".XRF", "Project "}}) {
        const std::string saved = fileText(dataFolder() + "/Shop" + extension);
        const std::size_t app = saved.find(std::string(heading) + "ShopApp.vbp\r\n");
        const std::size_t parts = saved.find(std::string(heading) + "ShopParts.vbp\r\n");
        const std::size_t uses = saved.find("Uses across the projects of the group:\r\n\r\n");
        // A text that is not found gives npos, the largest value. A missing first or second
        // heading therefore fails one of these two comparisons, and a missing last one makes the
        // search below start at npos and fail.
        EXPECT_LT(app, parts) << saved;
        EXPECT_LT(parts, uses) << saved;
        // The search starts at the last heading, so the line has to stand in that section and not
        // in one of the projects'.
        EXPECT_NE(saved.find(crossing, uses), std::string::npos) << saved;
    }
}

}  // namespace
}  // namespace quillbox::testing
