#include "analysis/OrphanGraphics.h"
#include "host/local/LocalFileSystem.h"
#include "project/Project.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace quillbox;

TEST(CheckOrphanGraphics, NamesGraphicsFilesThatNoFormRefersTo) {
    const quillbox::testing::TempFolder folder;
    for (const char* file : {"FORM1.FRX", "FORM2.FRX", "SUB/FORM3.FRX", "elsewhere/FORM4.FRX", "form5.frx"})
        folder.write(file, "frx");
    const std::string root = folder.path().string() + "/";
    project::Project project;
    project.kind = project::ProjectKind::Mak;
    project.openedPath = root + "APP.MAK";
    project.lines = {"FORM1.FRM", "FORM2.FRM", "SUB\\FORM3.FRM", root + "elsewhere/FORM4.FRM", "form5.frm",
                     "FORM6.FRM", "MODULE1.BAS", "Form=FORM2.FRM"};
    project.graphicsRefs = {"FORM1.FRX", "\"FORM2.FRX\""};
    const host::LocalFileSystem files;
    // FORM1 is referred to; FORM2 only with quotes, which is not equal; form5 is not
    // "FRM" in capitals; FORM6 has no graphics file; "Form=FORM2.FRX" is no file.
    EXPECT_EQ(analysis::CheckOrphanGraphics(project, files),
              "File " + root + "FORM2.FRX not referred to by FRM file\r\n"
              "File " + root + "SUB\\FORM3.FRX not referred to by FRM file\r\n"
              "File " + root + "elsewhere/FORM4.FRX not referred to by FRM file\r\n");
}

TEST(CheckOrphanGraphics, ProjectsOfTheNewerKindNameFormsOnFormLinesReferredToByFileName) {
    const quillbox::testing::TempFolder folder;
    for (const char* file : {"Main.frx", "Sub/Child.frx", "Orphan.frx", "Sub/Lost.FRX", "Other.frx", "Mod.frx"})
        folder.write(file, "frx");
    const std::string root = folder.path().string() + "/";
    project::Project project;
    project.kind = project::ProjectKind::Vbp;
    project.openedPath = root + "App.vbp";
    project.lines = {"Type=Exe", "Form=Main.frm", "form=Sub\\Child.FRM", "Form=Orphan.frm", "Form=Sub\\Lost.frm",
                     "Module=Mod; Mod.frm", "Other.frm", "Form=Gone.frm"};
    project.graphicsRefs = {"main.FRX", "Child.frx"};
    const host::LocalFileSystem files;
    // Main and Child are referred to (by file name, any case); Mod and Other are on no
    // Form= line; Gone has no graphics file.
    EXPECT_EQ(analysis::CheckOrphanGraphics(project, files),
              "File " + root + "Orphan.FRX not referred to by FRM file\r\n"
              "File " + root + "Sub\\Lost.FRX not referred to by FRM file\r\n");
}

}  // namespace
