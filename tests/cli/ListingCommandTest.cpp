#include "support/RunCli.h"

#include <gtest/gtest.h>

namespace {

using quillbox::testing::Outcome;
using quillbox::testing::RunCli;
using quillbox::testing::TempFolder;

const std::string& kSample = quillbox::testing::kSampleProject;

std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ListingCommand, LayoutOfTheSampleProjectWithItsOptions) {
    const TempFolder folder;
    const Outcome plain = RunCli(folder, "listing " + kSample + " --layout");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_TRUE(plain.out.starts_with("text\t0.5000\t0.3000\tArial\t10\t0\t0\t0\tQuillBox CodeListing  Stock Keeper\n"));
    EXPECT_TRUE(plain.out.ends_with("\tIndex\nline\t0.5000\t0.6000\t8.0000\t0.6000\nenddoc\n")) << "no index by default";
    for (const char* file : {"frmMain.frm", "frmAbout.frm", "Inventory.bas", "StockItem.cls"})
        EXPECT_EQ(Count(plain.out, std::string("\tModule: ") + file + "\n"), 1u) << file;

    const Outcome options = RunCli(folder, "listing --index --project-info --proc-bold --proc-large --header-id H "
                                           "--footer-id 'F F' --remarks-italic " + kSample + " --layout");
    ASSERT_EQ(options.exitCode, 0) << options.err;
    EXPECT_NE(options.out.find("\tArial\t12\t1\t0\t0\tProcedure Private Sub Form_Load()\n"), std::string::npos);
    EXPECT_NE(options.out.find("\t0\t0\t1\tQuillBox-CodeListing index\n"), std::string::npos);
    EXPECT_NE(options.out.find("\t0\t0\t1\tQuillBox-CodeListing Project information\n"), std::string::npos);
    EXPECT_NE(options.out.find("\tH Stock Keeper\n"), std::string::npos);
    EXPECT_NE(options.out.find("\tF F\n"), std::string::npos);
    EXPECT_NE(options.out.find("\t0\t1\t0\t' Fill the list from the stock file\n"), std::string::npos);

    const Outcome newPages = RunCli(folder, "listing " + kSample + " --layout --proc-new-page");
    EXPECT_GT(Count(newPages.out, "newpage"), Count(plain.out, "newpage") + 10);
}

TEST(ListingCommand, SelectedOnlyPrintsTheNamedFilesOrNone) {
    const TempFolder folder;
    const Outcome some = RunCli(folder, "listing " + kSample + " --layout --selected-only Inventory.bas,StockItem.cls");
    ASSERT_EQ(some.exitCode, 0) << some.err;
    EXPECT_EQ(Count(some.out, "\tModule: "), 2u);
    EXPECT_NE(some.out.find("\tModule: StockItem.cls\n"), std::string::npos);
    const Outcome none = RunCli(folder, "listing " + kSample + " --layout --selected-only ''");
    EXPECT_EQ(Count(none.out, "\tModule: "), 0u);
    EXPECT_EQ(Count(none.out, "newpage"), 2u);
}

TEST(ListingCommand, WrongUsageAndUnreadablePaths) {
    const TempFolder folder;
    for (const std::string& wrong : {std::string("listing --layout"), "listing " + kSample, "listing " + kSample + " --layout -o x.pdf",
                                     "listing " + kSample + " --layout --bold", "listing " + kSample + " --layout --header-id"})
        EXPECT_EQ(RunCli(folder, wrong).exitCode, 2) << wrong;
    const Outcome missing = RunCli(folder, "listing '" + folder.path().string() + "/none.vbp' --layout");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("none.vbp"), std::string::npos);
}

}  // namespace
