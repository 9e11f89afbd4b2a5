#include "project/OpenSequence.h"

#include "project/LoadTexts.h"

#include "support/NameSoup.h"
#include "project/ProjectFileReader.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"
#include "support/ProjectFixture.h"

#include <fstream>

using namespace quillbox::project;
using quillbox::testing::CrLf;

class OpenSequenceTest : public quillbox::testing::ProjectFixture {
protected:
    // The defaults describe a first open with single files not kept. The project belongs to the
    // fixture, so what one call loads is the starting state of the next.
    OpenOutcome open(std::string_view path, OpenStart start = OpenStart::NothingOpen, bool keep = false) {
        return OpenFile(project, files, path, start, keep);
    }
    // Rows with an empty file name are skipped, and a file that fills several rows is listed once
    // for each of them.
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
    // The entries differ in case from the files on disk (a.FRM for A.frm, SUB\\b.bas for
    // sub/B.BAS) and use backslashes, yet must be found. Gone.bas and X.dsr are not written, to
    // show that missing files do not stop the rest.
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
    // The ".." takes away the app folder, and what follows keeps the entry's backslashes.
    EXPECT_EQ(outcome.loads[2].path, (folder.path()).string() + "\\shared\\C.cls");
    // An absent result becomes -9, so an entry that was not loaded fails here just as an error
    // code does.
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
    // Single files appear in the rows under the path they were opened by, while files of a project
    // appear under their entry text.
    EXPECT_EQ(fileNamesOfRows(), (std::vector<std::string>{a, b}));

    open(b, OpenStart::NothingOpen, /*keep=*/false);
    EXPECT_EQ(fileNamesOfRows(), std::vector<std::string>{b});

    // Answering Yes empties the table even when single files are kept.
    open(a, OpenStart::DiscardLoaded, /*keep=*/true);
    EXPECT_EQ(fileNamesOfRows(), std::vector<std::string>{a});
}

// A single file that replaces a project is not that project: its title, executable, version
// and lines do not stay behind for the project information and the reports.
TEST_F(OpenSequenceTest, ASingleFileThatReplacesAProjectLeavesNothingOfItsProjectFile) {
    const std::string a = write("A.bas", CrLf({"Sub A()", "End Sub"}));
    write("F.frm", CrLf({"VERSION 5.00", "Begin VB.Form F", "End", "Sub Form_Load()", "End Sub"}));
    const std::string vbp = write("P.vbp", CrLf({"Type=Exe", "Form=F.frm", "Object={X}#1.0#0; X.OCX",
                                                 "Name=\"Stock\"", "ExeName32=\"Stock.exe\"", "MajorVer=3"}));
    struct Case {
        OpenStart start;
        bool keep;
        bool projectStays;
    };
    for (const Case c : {Case{OpenStart::NothingOpen, false, false}, Case{OpenStart::DiscardLoaded, false, false},
                         Case{OpenStart::DiscardLoaded, true, false}, Case{OpenStart::KeepLoaded, true, true}}) {
        // The project is opened again in each round, because the previous round may have replaced
        // it. The assertion below proves it is loaded, so the empty values expected later really
        // come from the second open.
        open(vbp);
        ASSERT_EQ(project.info.exeName, "Stock.exe(32 bit)");
        open(a, c.start, c.keep);
        const std::string which = "start " + std::to_string(static_cast<int>(c.start)) + " keep " + std::to_string(c.keep);
        EXPECT_EQ(project.info.exeName, c.projectStays ? "Stock.exe(32 bit)" : "") << which;
        EXPECT_EQ(project.info.majorVersion, c.projectStays ? "3" : "") << which;
        EXPECT_EQ(project.info.forms, c.projectStays ? 1 : 0) << which;
        EXPECT_EQ(project.lines.empty(), !c.projectStays) << which;
        EXPECT_EQ(project.customControls.empty(), !c.projectStays) << which;
        EXPECT_EQ(project.kind, c.projectStays ? ProjectKind::Vbp : ProjectKind::None) << which;
    }
}

TEST_F(OpenSequenceTest, StatisticsAddUpOnlyWhenTheLoadedFilesAreKept) {
    const std::string a = write("A.bas", CrLf({"Sub A()", "End Sub"}));
    const std::string vbp = write("P.vbp", CrLf({"Module=A; A.bas"}));
    open(a, OpenStart::NothingOpen, true);
    open(vbp, OpenStart::KeepLoaded, true);
    // One Sub comes from the single file and one from the project's A.bas, so the counters give 1
    // + 1 = 2 although the table shows just the project's row.
    EXPECT_EQ(project.statistics.subs, 2);
    EXPECT_EQ(fileNamesOfRows(), std::vector<std::string>{"A.bas"});  // a project still empties the table
    open(vbp, OpenStart::DiscardLoaded, true);
    EXPECT_EQ(project.statistics.subs, 1);
}

TEST_F(OpenSequenceTest, AnEntryThatClimbsOutOfTheFolderEndsTheOpen) {
    write("A.bas", CrLf({"Sub A()", "End Sub"}));
    // P.vbp is written just below, so there is no project file to read yet and the open reports a
    // failure.
    const OpenOutcome outcome = open("P.vbp" /* no folder */, OpenStart::NothingOpen, false);
    EXPECT_TRUE(outcome.failure);
    const std::string vbp = write("P.vbp", CrLf({"Module=X; ..\\X.bas", "Module=A; A.bas"}));
    // Relative to the current folder the project has no folder to climb from.
    const std::filesystem::path here = std::filesystem::current_path();
    // The current folder belongs to the whole process. It is put back right after the open and
    // before the checks, since a failing ASSERT would leave the test with it still changed.
    std::filesystem::current_path(folder.path());
    const OpenOutcome ended = open("P.vbp");
    std::filesystem::current_path(here);
    EXPECT_TRUE(ended.ended);
    // The climbing entry is recorded without path or result, and A.bas after it is not tried.
    ASSERT_EQ(ended.loads.size(), 1u);
    EXPECT_EQ(ended.loads[0].path, std::nullopt);
    EXPECT_EQ(ended.loads[0].result, std::nullopt);
    // Opened by its full path, the same project has a parent folder, so "..\\X.bas" can be
    // resolved and the open runs through.
    EXPECT_FALSE(open(vbp).ended);
}

// Rows are found by the file they were read from: two files of one name, or one whose
// name ends in the other's, keep theirs apart.
TEST_F(OpenSequenceTest, EveryRowKnowsTheLoadedFileItWasReadFrom) {
    write("CALCZAF.FRM", CrLf({"VERSION 5.00", "Begin VB.Form Calc", "End", "Sub Calc()", "End Sub"}));
    write("ZAF.FRM", CrLf({"VERSION 5.00", "Begin VB.Form Zaf", "End", "Sub Zaf()", "End Sub"}));
    write("a/Util.bas", CrLf({"Sub FromA()", "End Sub"}));
    write("b/Util.bas", CrLf({"Dim x", "Sub FromB()", "End Sub"}));
    const std::string vbp = write("P.vbp", CrLf({"Form=CALCZAF.FRM", "Module=Gone; Gone.bas", "Form=ZAF.FRM",
                                                 "Module=UtilA; a\\Util.bas", "Module=UtilB; b\\Util.bas"}));
    const OpenOutcome outcome = open(vbp);
    ASSERT_EQ(outcome.loads.size(), 5u);
    ASSERT_EQ(project.loadedSources.size(), 5u);
    for (SourcePlace place = 0; place < 5; ++place) {
        EXPECT_EQ(outcome.loads[place].source, place);
        EXPECT_EQ(project.loadedSources[place].path, outcome.loads[place].path);
    }
    std::vector<std::string> rows;
    for (RowNumber r = 1; r <= project.procedures.rowCount(); ++r) {
        const ProcedureRow& row = project.procedures.row(r);
        if (!row.fileName.empty()) rows.push_back(std::to_string(row.source) + " " + row.name);
        else EXPECT_EQ(row.source, kNoSource) << "an empty row belongs to no file";
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"0 Calc", "2 Zaf", "3 FromA", "4 (declarations)", "4 FromB"}));

    // A single file joining them takes the next place; unlisted rows lose theirs.
    const OpenOutcome joined = open(write("One.bas", CrLf({"Sub One()", "End Sub"})), OpenStart::KeepLoaded, true);
    EXPECT_EQ(joined.loads[0].source, 5u);
    EXPECT_EQ(project.procedures.row(*joined.loads[0].result).source, 5u);
    UnlistRows(project.procedures);
    EXPECT_EQ(project.procedures.row(*joined.loads[0].result).source, kNoSource);
}

// A tab would cut the name out of the row keys and split the fields of every list and
// report that names the file; a line end would split their lines.
TEST_F(OpenSequenceTest, ASourceWhoseNameHoldsATabOrALineEndIsNotReadAndSaysWhy) {
    write("Tab\tName.bas", CrLf({"Sub Hidden()", "End Sub"}));
    write("Line\nEnd.bas", CrLf({"Sub Hidden()", "End Sub"}));
    write("Fine.bas", CrLf({"Sub Fine()", "End Sub"}));
    const std::string vbp =
        write("P.vbp", CrLf({"Module=T; Tab\tName.bas", "Module=L; Line\nEnd.bas", "Module=F; Fine.bas"}));
    const OpenOutcome outcome = open(vbp);
    ASSERT_EQ(outcome.loads.size(), 3u) << "the project file's line ends at the LF: its entry is Line";
    EXPECT_TRUE(outcome.loads[0].nameRefused);
    EXPECT_EQ(outcome.loads[0].result, kErrorReadingFile);
    EXPECT_EQ(outcome.loads[0].source, std::nullopt);
    EXPECT_EQ(NotReadMessage(outcome.loads[0]),
              "Tab\\tName.bas is not read: a tab or line end in its name would split the lists and reports; "
              "rename it");
    EXPECT_EQ(outcome.loads[2].source, 1u) << "a refused file is no loaded source";
    EXPECT_EQ(fileNamesOfRows(), std::vector<std::string>{"Fine.bas"});

    const OpenOutcome alone = open((folder.path() / "Line\nEnd.bas").string());
    EXPECT_TRUE(alone.loads[0].nameRefused);
    EXPECT_NE(NotReadMessage(alone.loads[0]).value_or("").find("/Line\\nEnd.bas is not read"), std::string::npos);
    EXPECT_TRUE(project.loadedSources.empty());
    EXPECT_FALSE(NotReadMessage(open(write("Fine.bas", CrLf({"Sub Fine()", "End Sub"}))).loads[0]));
}

TEST_F(OpenSequenceTest, BlankPathDoesNothing) {
    // Seven rows are there merely to show that the table is left as it was.
    project.procedures.setRowCount(7);
    EXPECT_FALSE(open("   ").opened);
    EXPECT_EQ(project.procedures.rowCount(), 7);
}

namespace {

// The model as a text: every row, the counters, the graphics references, the entries.
std::string Described(const Project& p, const std::vector<SourceLoad>& loads) {
    std::string out;
    for (RowNumber r = 1; r <= p.procedures.rowCount(); ++r) {
        const ProcedureRow& row = p.procedures.row(r);
        out += std::to_string(r) + "|" + row.fileName + "|" + row.name + "|" + row.mark + "|" + row.key + "|" +
               std::to_string(row.source) + "|" + row.code + "\n";
    }
    const Statistics& s = p.statistics;
    for (std::int64_t n : {s.subs, s.functions, s.globalVariables, s.globalConstants, s.globalArrays,
                           s.apiDeclarations, s.localVariables, s.localArrays, s.privateDeclarations,
                           s.publicDeclarations, s.linesOfCode, s.remarks, s.sourceSize})
        out += std::to_string(n) + " ";
    for (const std::string& reference : p.graphicsRefs) out += "\nfrx " + reference;
    for (const std::string& entry : p.sourceEntries) out += "\nentry " + entry;
    for (const SourceLoad& load : loads)
        out += "\nload " + load.entry + " " + load.path.value_or("-") + " " +
               (load.result ? std::to_string(*load.result) : "-") + " " +
               (load.source ? std::to_string(*load.source) : "-");
    return out;
}

}  // namespace

TEST_F(OpenSequenceTest, ReadingTheFilesAtOnceLoadsWhatReadingThemOneByOneDoes) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const quillbox::testing::TempFolder soup;
        const std::string path = quillbox::testing::WriteSoupProject(soup, seed, 5 + seed * 3);
        // Also a missing file, one that cannot be split, one named twice and one in another case.
        soup.write("Broken.bas", CrLf({"Sub Broken", "End Sub"}));
        // The two project formats write entries differently: a .MAK file has the bare file name on
        // a line, the other form has "Module=name; file". The lines added below must follow the
        // format of the generated file.
        const bool mak = path.ends_with(".MAK");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before OpenFile reads it. Binary mode keeps CR LF as written.
        std::ofstream(path, std::ios::app | std::ios::binary)
            << (mak ? "GONE.BAS\r\nbroken.BAS\r\nMODULE1.BAS\r\nmodule1.bas\r\n"
                    : "Module=Gone; GONE.BAS\r\nModule=B; broken.BAS\r\nModule=M; MODULE1.BAS\r\nModule=M; module1.bas\r\n");

        Project atOnce;
        const OpenOutcome outcome = OpenFile(atOnce, files, path, OpenStart::NothingOpen, false);

        // This second, separate model is the reference: entries are loaded strictly one after
        // another in the order SourceEntriesToLoad gives, so the other model must show the same
        // row order, counters and results, failed entries included.
        Project oneByOne;
        ASSERT_FALSE(ReadProjectFile(oneByOne, files, path));
        std::vector<SourceLoad> loads;
        for (std::size_t index : SourceEntriesToLoad(oneByOne, mak ? "MAK" : "VBP"))
            loads.push_back(LoadSourceEntry(oneByOne, files, oneByOne.sourceEntries[index], FolderOf(path)));

        EXPECT_EQ(Described(atOnce, outcome.loads), Described(oneByOne, loads));
    }
}
