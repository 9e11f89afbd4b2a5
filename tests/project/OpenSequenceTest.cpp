#include "project/OpenSequence.h"

#include "project/SourceReader.h"
#include "support/ProjectFixture.h"

using namespace quillbox::project;
using quillbox::testing::CrLf;

class OpenSequenceTest : public quillbox::testing::ProjectFixture {
protected:
    OpenOutcome open(std::string_view path, OpenStart start = OpenStart::NothingOpen, bool keep = false) {
        return OpenFile(project, files, path, start, keep);
    }
    std::vector<std::string> fileNamesOfRows() const {
        std::vector<std::string> names;
        for (RowNumber r = 1; r <= project.procedures.rowCount(); ++r)
            if (!project.procedures.row(r).fileName.empty()) names.push_back(project.procedures.row(r).fileName);
        return names;
    }
};

TEST_F(OpenSequenceTest, ProjectLoadsItsEntriesInOrderFromItsFolder) {
    write("app/A.frm", CrLf({"VERSION 5.00", "Begin VB.Form A", "End", "Sub A_Load()", "End Sub"}));
    write("app/sub/B.BAS", CrLf({"Sub B()", "End Sub"}));
    write("shared/C.cls", CrLf({"VERSION 1.0 CLASS", "BEGIN", "END", "Sub C()", "End Sub"}));
    const std::string vbp = write("app/App.vbp", CrLf({"Type=Exe", "Form=a.FRM", "Module=B; SUB\\b.bas",
                                                       "Class=C; ..\\shared\\C.cls", "Module=Gone; Gone.bas",
                                                       "Designer=X.dsr"}));
    const OpenOutcome outcome = open(vbp);
    EXPECT_TRUE(outcome.projectFile);
    EXPECT_EQ(outcome.name, "App.vbp");
    EXPECT_FALSE(outcome.failure);
    const std::string folderText = (folder.path() / "app").string() + "/";
    ASSERT_EQ(outcome.loads.size(), 5u);
    EXPECT_EQ(outcome.loads[0].entry, "a.FRM");
    EXPECT_EQ(outcome.loads[0].path, folderText + "a.FRM");
    EXPECT_EQ(outcome.loads[1].entry, "SUB\\b.bas");
    EXPECT_EQ(outcome.loads[2].path, (folder.path()).string() + "\\shared\\C.cls");
    for (int i = 0; i < 3; ++i) EXPECT_GT(outcome.loads[i].result.value_or(-9), 0) << i;
    EXPECT_EQ(outcome.loads[3].result, kFileNotFound);
    EXPECT_EQ(outcome.loads[4].entry, "X.dsr");  // designers load as forms do
    EXPECT_EQ(outcome.loads[4].result, kFileNotFound);
    // The class gives its header row and its procedure.
    EXPECT_EQ(fileNamesOfRows(),
              (std::vector<std::string>{"a.FRM", "SUB\\b.bas", "..\\shared\\C.cls", "..\\shared\\C.cls"}));
    EXPECT_EQ(project.sourceEntries[0], "a.FRM");  // the list holds the rewritten entries
}

TEST_F(OpenSequenceTest, SingleFilesReplaceOrJoinWhatIsLoaded) {
    const std::string a = write("A.bas", CrLf({"Sub A()", "End Sub"}));
    const std::string b = write("B.bas", CrLf({"Sub B()", "End Sub"}));
    open(a, OpenStart::NothingOpen, /*keep=*/true);
    const OpenOutcome second = open(b, OpenStart::NothingOpen, /*keep=*/true);
    EXPECT_FALSE(second.projectListCleared);
    EXPECT_EQ(fileNamesOfRows(), (std::vector<std::string>{a, b}));

    open(b, OpenStart::NothingOpen, /*keep=*/false);
    EXPECT_EQ(fileNamesOfRows(), std::vector<std::string>{b});

    // Answering Yes empties the table even when single files are kept.
    open(a, OpenStart::DiscardLoaded, /*keep=*/true);
    EXPECT_EQ(fileNamesOfRows(), std::vector<std::string>{a});
}

TEST_F(OpenSequenceTest, StatisticsAddUpOnlyWhenTheLoadedFilesAreKept) {
    const std::string a = write("A.bas", CrLf({"Sub A()", "End Sub"}));
    const std::string vbp = write("P.vbp", CrLf({"Module=A; A.bas"}));
    open(a, OpenStart::NothingOpen, true);
    open(vbp, OpenStart::KeepLoaded, true);
    EXPECT_EQ(project.statistics.subs, 2);
    EXPECT_EQ(fileNamesOfRows(), std::vector<std::string>{"A.bas"});  // a project still empties the table
    open(vbp, OpenStart::DiscardLoaded, true);
    EXPECT_EQ(project.statistics.subs, 1);
}

TEST_F(OpenSequenceTest, AnEntryThatClimbsOutOfTheFolderEndsTheOpen) {
    write("A.bas", CrLf({"Sub A()", "End Sub"}));
    const OpenOutcome outcome = open("P.vbp" /* no folder */, OpenStart::NothingOpen, false);
    EXPECT_TRUE(outcome.failure);
    const std::string vbp = write("P.vbp", CrLf({"Module=X; ..\\X.bas", "Module=A; A.bas"}));
    // Relative to the current folder the project has no folder to climb from.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const OpenOutcome ended = open("P.vbp");
    std::filesystem::current_path(here);
    EXPECT_TRUE(ended.ended);
    ASSERT_EQ(ended.loads.size(), 1u);
    EXPECT_EQ(ended.loads[0].path, std::nullopt);
    EXPECT_EQ(ended.loads[0].result, std::nullopt);
    EXPECT_FALSE(open(vbp).ended);
}

TEST_F(OpenSequenceTest, BlankPathDoesNothing) {
    project.procedures.setRowCount(7);
    EXPECT_FALSE(open("   ").opened);
    EXPECT_EQ(project.procedures.rowCount(), 7);
}
