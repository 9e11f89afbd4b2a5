#include "project/PathKind.h"

#include <gtest/gtest.h>

#include <optional>

using namespace quillbox::project;

TEST(PathKind, AChosenPathOpensByItsLastThreeCharactersOrEndsQuietly) {
    // Just the last three characters count, so "vbp" without a dot is a project file. Blank paths
    // and those with an asterisk give no kind.
    const struct {
        const char* path;
        std::optional<FileKind> kind;
    } cases[] = {
        {"C:\\VB\\APP.MAK", FileKind::ProjectFile}, {"/p/App.vbp", FileKind::ProjectFile},
        {"/p/Form1.frx", FileKind::FrxFile},        {"/p/FORM1.FRX", FileKind::FrxFile},
        {"/p/Form1.frm", FileKind::Source},         {"/p/Module1.bas", FileKind::Source},
        {"/p/readme", FileKind::Source},            {"vbp", FileKind::ProjectFile},
        {"", std::nullopt},                         {"   ", std::nullopt},
        {"/p/*.MAK", std::nullopt},                 {"/p/a*b.frm", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyChosenPath(c.path), c.kind) << c.path;
    EXPECT_EQ(KindOfFile("/p/*.MAK"), FileKind::ProjectFile);  // the open sequence reads what it is given
}

TEST(PathKind, ADroppedFileOpensByTheExtensionOfItsName) {
    for (const char* path : {"/p/APP.MAK", "/p/a.vbp", "/p/Shop.VBG", "/p/Form1.Frm", "/p/m.BAS", "/p/c.cls", "/p/F.frx", "/p/x.tar.bas"})
        EXPECT_TRUE(IsOpenableFile(path)) << path;
    for (const char* path : {"/p/readme", "/p/notes.txt", "/p.bas/readme", "/p/frm", "/p/a.bas.bak", "/p/a."})
        EXPECT_FALSE(IsOpenableFile(path)) << path;
}
