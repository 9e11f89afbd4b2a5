#include "reports/GroupUses.h"

#include "host/local/LocalFileSystem.h"
#include "project/ProjectGroup.h"
#include "support/ProjectFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace quillbox;

namespace {

// Per file of the group's index, the folders of the files its references to the name lead to.
std::vector<std::vector<std::string>> TargetsOf(const std::string& group, std::string_view name) {
    const host::LocalFileSystem files;
    project::Project loaded;
    project::OpenGroup(loaded, files, group);
    const index::SymbolIndex index = index::IndexProject(loaded, files);
    std::vector<std::vector<std::string>> targets;
    for (const index::FileIndex& file : index.files()) {
        std::vector<std::string>& found = targets.emplace_back();
        for (const index::Reference& reference : file.references)
            if (reference.target().valid() && index.symbol(reference.target()).name == name) {
                std::string path = index.files()[reference.target().file].path;
                std::replace(path.begin(), path.end(), '\\', '/');
                found.push_back(std::filesystem::path(path).parent_path().filename());
            }
    }
    return targets;
}

}  // namespace

// Two projects of a group that each declare Init in their own Module1: each one's uses,
// bare or qualified by the module, lead to its own, as when it is read alone.
TEST(GroupUses, ANameTwoProjectsDeclareResolvesToEachOnesOwn) {
    const auto targets = TargetsOf(std::string(QUILLBOX_FIXTURES_DIR) + "/twins/Twins.vbg", "Init");
    EXPECT_EQ(targets, (std::vector<std::vector<std::string>>{{"TwinA", "TwinA"}, {"TwinB", "TwinB"}}));
}

// The EXE references the DLL's project file: its code sees the DLL's class member.
TEST(GroupUses, AReferencedProjectsNamesResolve) {
    const auto pricing = TargetsOf(std::string(QUILLBOX_FIXTURES_DIR) + "/group/Shop.vbg", "Discount");
    EXPECT_EQ(pricing, (std::vector<std::vector<std::string>>{{"Parts"}, {}, {"Parts"}}));  // Main.bas, Shared.bas, Pricing.cls
}

// The ways a Reference= line names another project of the group: its project file (any
// case), its compiled file (ExeName32=) or its name; without one, its names are not seen.
TEST(GroupUses, AReferenceNamesAProjectByItsFileItsCompiledFileOrItsName) {
    using quillbox::testing::CrLf;
    const std::pair<const char*, bool> cases[] = {
        {"Reference=*\\A..\\lib\\LIB.VBP", true},
        {"Reference=*\\G{00000000-0000-0000-0000-000000000001}#1.0#0#..\\lib\\LibOut.dll#Widgets for all", true},
        {"Reference=*\\G{00000000-0000-0000-0000-000000000001}#1.0#0#C:\\x\\Other.dll#Lib", true},
        {"Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE Automation", false},
    };
    for (const auto& [reference, seen] : cases) {
        const quillbox::testing::TempFolder folder;
        folder.write("lib/Lib.vbp", CrLf({"Type=OleDll", "Class=Widget; Widget.cls", "Name=\"Lib\"", "ExeName32=\"LibOut.dll\""}));
        folder.write("lib/Widget.cls", CrLf({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"Widget\"",
                                             "Public Sub Spin()", "End Sub"}));
        folder.write("app/App.vbp", CrLf({"Type=Exe", reference, "Module=Main; Main.bas"}));
        folder.write("app/Main.bas", CrLf({"Attribute VB_Name = \"Main\"", "Sub Main()", "    Dim w As New Widget",
                                           "    w.Spin", "End Sub"}));
        const std::string group = folder.write("G.vbg", CrLf({"VBGROUP 5.0", "StartupProject=app\\App.vbp", "Project=lib\\Lib.vbp"}));
        const auto targets = TargetsOf(group, "Spin");
        EXPECT_EQ(targets[0], seen ? std::vector<std::string>{"lib"} : std::vector<std::string>{}) << reference;
    }
}
