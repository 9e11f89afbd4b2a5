#include "base/NameAndVersion.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

using quillbox::testing::TempFolder;

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Outcome {
    int exitCode;
    std::string out, err;
};

Outcome RunCli(const TempFolder& folder, const std::string& arguments) {
    const std::filesystem::path out = folder.path() / "stdout", err = folder.path() / "stderr";
    const std::string command =
        std::string(QUILLBOX_CLI) + " " + arguments + " > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}

const std::string kSample = std::string("'") + QUILLBOX_EXAMPLES_DIR + "/StockKeeper.vbp'";

TEST(CounselCommand, WritesTheReportOfTheSampleProject) {
    const TempFolder folder;
    const Outcome run = RunCli(folder, "counsel " + kSample + " --date 12-22-2026 --time 09:05");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "Quillbox CodeCounsel report\r\n\r\n"
              "Project: Stock Keeper\r\nDate: 12-22-2026\tTime: 09:05\r\n\r\n"
              "Removable declarations:\r\n\r\nGETTICKCOUNT\tInventory.bas\r\nSLEEP\tInventory.bas\r\n"
              "\r\n\r\nRemovable constants:\r\n\r\nAPP_KEY\tInventory.bas\r\n"
              "\r\n\r\nRemovable procedures:\r\n\r\nTOTALQUANTITY\tInventory.bas\r\n"
              "PROPERTY GET NAME\tStockItem.cls\r\nPROPERTY LET NAME\tStockItem.cls\r\n"
              "PROPERTY GET QUANTITY\tStockItem.cls\r\nPROPERTY LET QUANTITY\tStockItem.cls\r\n"
              "DESCRIBE\tStockItem.cls\r\n"
              "\r\n\r\nRemovable local and forms based variables:\r\n\r\nmNames\t(declarations)\tfrmMain.frm\r\n"
              "\r\n" + quillbox::NameAndVersion() + " CodeCounsel end of report\r\n");

    const std::string file = (folder.path() / "StockKeeper.OPT").string();
    EXPECT_EQ(RunCli(folder, "counsel --time 09:05 -o '" + file + "' " + kSample + " --date 12-22-2026").exitCode, 0);
    EXPECT_EQ(Slurp(file), run.out);
}

TEST(LinkerCommand, WritesTheCrossReferenceOfTheSampleProject) {
    const TempFolder folder;
    const std::string file = (folder.path() / "StockKeeper.XRF").string();
    const Outcome run = RunCli(folder, "linker " + kSample + " --date 12-22-2026 -o '" + file + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Procedures declared with a modifier are named with its keyword (Sub cmdAdd_Click), and
    // that text occurs only in their own header. ADDITEM is also found in lstItems.AddItem.
    EXPECT_EQ(Slurp(file),
              "Quillbox CodeLinker\r\n\r\nProject Stock Keeper\r\n--------------------------------------\r\n\r\n"
              "\r\nModule frmmain.frm\r\n\r\n"
              "REFRESHLIST\tfrmmain.frm\tSUB FORM_LOAD\r\nREFRESHLIST\tfrmmain.frm\tSUB CMDADD_CLICK\r\n"
              "\r\nModule frmabout.frm\r\n\r\nnone found\r\n\r\n"
              "\r\nModule inventory.bas\r\n\r\n"
              "LOADSTOCK\tfrmmain.frm\tSUB FORM_LOAD\r\nADDITEM\tfrmmain.frm\tSUB CMDADD_CLICK\r\n"
              "ADDITEM\tfrmmain.frm\tREFRESHLIST\r\nADDITEM\tinventory.bas\tLOADSTOCK\r\n"
              "PARSEITEM\tinventory.bas\tLOADSTOCK\r\n"
              "\r\nModule stockitem.cls\r\n\r\nNone found\r\n\r\n"
              "\r\nDate 12-22-2026\r\n\r\nEnd of CodeLinker report\r\n--------------------------------------\r\n");
}

TEST(ReportCommands, RefuseWrongUsageAndUnreadableInputWithoutWriting) {
    const TempFolder folder;
    const std::string file = (folder.path() / "out.OPT").string();
    for (const std::string& wrong :
         {std::string("counsel"), "linker " + kSample + " --time 09:05", "counsel " + kSample + " --date 2026-12-22",
          "counsel " + kSample + " --time", "counsel " + kSample + " " + kSample, "linker --force " + kSample})
        EXPECT_EQ(RunCli(folder, wrong).exitCode, 2) << wrong;

    const Outcome missing = RunCli(folder, "counsel '" + folder.path().string() + "/none.vbp' -o '" + file + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("none.vbp not found"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));

    const Outcome blocked = RunCli(folder, "linker " + kSample + " -o '" + folder.path().string() + "/stdout/x.XRF'");
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("x.XRF could not be written"), std::string::npos);
}

}  // namespace
