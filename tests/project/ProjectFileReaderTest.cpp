#include "project/ProjectFileReader.h"

#include "support/ProjectFixture.h"

using namespace quillbox::project;
using quillbox::testing::CrLf;

class ProjectFileReaderTest : public quillbox::testing::ProjectFixture {
protected:
    // Gives nullopt when the file was read, otherwise the failure with its message.
    std::optional<quillbox::Failure> read(std::string_view name, std::string_view bytes) {
        return ReadProjectFile(project, files, write(name, bytes));
    }
};

TEST_F(ProjectFileReaderTest, KeyedLinesOfAVbpGiveTheProjectInformation) {
    // An ASSERT, because the checks below mean nothing if the file was not read.
    ASSERT_EQ(read("App.vbp", CrLf({"Type=Exe", "Form=frmMain.frm", "Module=Module1; Module1.bas",
                                    "Class=C1; C1.CLS", "Reference=*\\G{0002}#2.0#0#stdole2.tlb#OLE Automation",
                                    "Object={831F}#2.0#0; COMCTL32.OCX", "Object={BDC2}#1.1#0; mscomct2.ocx",
                                    "IconForm=\"frmMain\"", "Title=\"My App\"", "ExeName32=\"app.exe\"",
                                    "HelpFile=\"app.hlp\"", "HelpContextID=\"0\"", "MajorVer=2", "MinorVer=10",
                                    "RevisionVer=0815", "Path32=\"..\\bin\"", "Name=\"MyApp\""})),
              std::nullopt);
    const ProjectInformation& info = project.info;
    EXPECT_EQ(info.startup, "Exe");
    EXPECT_EQ(info.title, "My App");
    // The quotes are dropped and the suffix is appended to the value, so it is there even when the
    // value is empty.
    EXPECT_EQ(info.exeName, "app.exe(32 bit)");
    EXPECT_EQ(info.iconForm, "frmMain.frm");
    EXPECT_EQ(info.helpFile, "app.hlp");
    // Version parts are kept as text: as a number, 0815 would lose its leading zero.
    EXPECT_EQ(info.majorVersion + "." + info.minorVersion + "." + info.revisionVersion, "2.10.0815");
    EXPECT_EQ(info.forms, 1);
    // The lower-case ".ocx" line and the Path32 line have dots and count as modules.
    EXPECT_EQ(info.modules, 3);
    EXPECT_EQ(info.classes, 1);
    EXPECT_EQ(info.customControls, 1);
    EXPECT_EQ(project.customControls, std::vector<std::string>{"Object={831F}#2.0#0; COMCTL32.OCX"});
    EXPECT_EQ(project.lines.size(), 17u);
    // One form, three modules and one class make the five entries; the other twelve lines are
    // found only among the raw lines.
    EXPECT_EQ(project.sourceEntries.size(), 5u);
    // Form= is matched and .BAS / .CLS are searched ignoring case; other entries stay.
    EXPECT_EQ(SourceEntriesToLoad(project, "VBP"), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(ProjectFileReaderTest, StartupEntryComesFromTheFirstLine) {
    struct Case {
        const char* projectFile;
        const char* firstLine;
        const char* startup;
    };
    const Case cases[] = {
        {"P.vbp", "Form=Form1.frm", "Form1.frm"},
        {"P.vbp", "Type=Exe", "Exe"},
        {"P.vbp", "Startup=MainModule; Module1.bas", "Module1.bas"},
        {"P.vbp", "Form", ""},
        // A .MAK's line 1 is the start-up file's bare name, in any case of its extension.
        {"GAME.MAK", "MEMORIA.FRM", "MEMORIA.FRM"},
        {"game.mak", "Module4.BAS", "Module4.BAS"},
        {"Game.Mak", "SUB\\MDI.FRM", "SUB\\MDI.FRM"},
        {"GAME.MAK", "MainModule; MAIN.BAS", "MAIN.BAS"},
    };
    for (const Case& c : cases) {
        read(c.projectFile, CrLf({c.firstLine}));
        EXPECT_EQ(project.info.startup, c.startup) << c.projectFile << ": " << c.firstLine;
    }
}

TEST_F(ProjectFileReaderTest, MakFileLinesAreSourcesOrCustomControls) {
    read("OLD.MAK", CrLf({"FORM1.FRM", "GLOBAL.BAS", "C:\\VB\\GRID.VBX", "C:\\VB\\TOOLS.DLL", "tools.dll",
                          "ProjWinSize=152,402,248,215", "Title=\"Old\""}));
    EXPECT_EQ(project.info.forms, 1);
    // GLOBAL.BAS and both DLL lines make three; the VBX is counted as a custom control instead.
    EXPECT_EQ(project.info.modules, 3);
    EXPECT_EQ(project.info.customControls, 1);
    // The DLL exclusion ignores letter case.
    EXPECT_EQ(SourceEntriesToLoad(project, "MAK"), (std::vector<std::size_t>{0, 1}));
}

// A key without "=" and value must not be read past its end. The fixed suffixes are still added,
// which leaves "(32 bit)" and ".frm" standing alone.
TEST_F(ProjectFileReaderTest, KeyedLinesTooShortForTheirRuleGiveEmptyValues) {
    EXPECT_EQ(read("P.vbp", CrLf({"Type=Exe", "Title", "ExeName32", "IconForm", "HelpFile", "MajorVer"})),
              std::nullopt);
    EXPECT_EQ(project.info.title, "");
    EXPECT_EQ(project.info.exeName, "(32 bit)");
    EXPECT_EQ(project.info.iconForm, ".frm");
    EXPECT_EQ(project.info.majorVersion, "");
}

TEST_F(ProjectFileReaderTest, LargeProjectsHaveNoFixedCapacity) {
    // Lines end in a bare LF here, so the count of 601 also covers that line end.
    std::string vbp = "Type=Exe\n";
    for (int i = 0; i < 600; ++i) vbp += "Module=M" + std::to_string(i) + "; M" + std::to_string(i) + ".bas\n";
    EXPECT_EQ(read("Big.vbp", vbp), std::nullopt);
    EXPECT_EQ(project.lines.size(), 601u);
    EXPECT_EQ(SourceEntriesToLoad(project, "VBP").size(), 600u);
}

TEST_F(ProjectFileReaderTest, MissingFileIsReportedAndLeavesNoEntries) {
    // Fills the project first; otherwise the empty lists below would not show that the failed read
    // cleared them.
    read("P.vbp", CrLf({"Type=Exe", "Form=A.frm"}));
    const std::string missing = (folder.path() / "Gone.vbp").string();
    EXPECT_EQ(ReadProjectFile(project, files, missing), quillbox::Failure{"File " + missing + " not found"});
    EXPECT_TRUE(project.sourceEntries.empty());
    EXPECT_TRUE(project.lines.empty());
}

TEST_F(ProjectFileReaderTest, DesignersAreLoadedLikeFormsAndCountedAsBefore) {
    ASSERT_EQ(read("App.VBP", CrLf({"Type=Exe", "UserControl=Controls\\Gauge.ctl", "Form=Main.frm",
                                    "usercontrol=Dial.CTL", "UserDocument=Doc.dob", "PropertyPage=Page.pag",
                                    "Designer=Env.Dsr", "RelatedDoc=notes.txt", "ResFile32=\"app.res\""})),
              std::nullopt);
    EXPECT_EQ(project.kind, ProjectKind::Vbp);
    // There are eight entries: the form, five designers, notes.txt and app.res. The last two, at
    // indices 6 and 7, count as modules but are not loaded.
    EXPECT_EQ(SourceEntriesToLoad(project, "VBP"), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(project.info.forms, 1);
    EXPECT_EQ(project.info.modules, 7);  // designer lines have dots: counted as modules
    EXPECT_EQ(KindOfProjectFile("x.mak"), ProjectKind::Mak);
    EXPECT_EQ(KindOfProjectFile("x.frm"), ProjectKind::None);
}
