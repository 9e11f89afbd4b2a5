#include "cli/PaperChoice.h"
#include "cli/PrefixedLines.h"

#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>

namespace {

using quillbox::testing::kSampleProject;
using quillbox::testing::Outcome;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

const std::string kTry = "Try 'quillbox-cli --help'.\n";

// A wrong command line gets one line of why and the pointer to --help, exit status 2.
TEST(CommandLineConventions, AWrongArgumentGetsOneLineAndExitTwo) {
    const TempFolder folder;
    const std::string& p = kSampleProject;
    const struct {
        std::string arguments, message;
    } cases[] = {
        {"", "no command given"},
        {"frobnicate x", "unknown command 'frobnicate'"},
        {"stats --bogus " + p, "stats: unknown option '--bogus'"},
        {"dump", "dump needs at least one PATH"},
        {"linker", "linker: a PATH is needed"},
        {"counsel " + p + " --date", "counsel: --date needs a value"},
        {"counsel " + p + " --date=13-01-2026", "counsel: --date wants MM-DD-YYYY, not '13-01-2026'"},
        {"linker " + p + " --time 10:00", "linker: unknown option '--time'"},
        {"linker " + p + " --root Main", "linker: --root is only for --format dot"},
        {"linker " + p + " --format json --depth 1", "linker: --depth is only for --format dot"},
        {"linker " + p + " --format dot --depth -1", "linker: --depth wants a whole number, not '-1'"},
        {"linker " + p + " --format dot --depth=2x", "linker: --depth wants a whole number, not '2x'"},
        {"linker " + p + " --format dot --depth=", "linker: --depth wants a whole number, not ''"},
        {"counsel " + p + " --format json --root Main", "counsel: unknown option '--root'"},
        {"listing " + p + " --index=yes --layout", "listing: --index takes no value"},
        {"listing " + p + " --paper=b5 -o x.pdf", "listing: --paper wants a4 or letter, not 'b5'"},
        {"report counsel " + p, "report: give either -o FILE.pdf or --layout"},
        {"frx extract x.frx", "frx: frx extract needs FILE POSITION"},
        {"dump " + p + " --encoding=Klingon", "dump: --encoding names no code page known here: 'Klingon'"},
        {"listing " + p + " --layout --encoding Klingon", "listing: --encoding names no code page known here: 'Klingon'"},
        {"report linker " + p + " --layout --encoding Klingon", "report: --encoding names no code page known here: 'Klingon'"},
        {"site " + p + " -o '" + folder.path().string() + "/site' --encoding Klingon", "site: --encoding names no code page known here: 'Klingon'"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCli(folder, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.err, "quillbox-cli: " + c.message + "\n" + kTry) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// "--name=value" is "--name value", "--" ends the options, "-o -" is standard output.
TEST(CommandLineConventions, SpellingsOfTheSameCommandGiveTheSameOutput) {
    const TempFolder folder;
    const std::string& p = kSampleProject;
    const std::string frx = "'" + std::string(QUILLBOX_EXAMPLES_DIR) + "/frmMain.frx'";
    const std::vector<std::vector<std::string>> same = {
        {"counsel " + p + " --date 12-25-2026 --time 10:00", "counsel --date=12-25-2026 --time=10:00 " + p,
         "counsel -o - --time=10:00 --date 12-25-2026 -- " + p},
        {"linker " + p + " --date 01-02-2003", "linker --date=01-02-2003 -o - " + p},
        {"stats " + p, "stats -- " + p},
        {"listing " + p + " --header-id 'A B' --layout", "listing --header-id='A B' --layout -- " + p},
        {"frx extract " + frx + " 1", "frx extract " + frx + " 1 -o -", "frx extract -o - -- " + frx + " 1"},
    };
    for (const auto& spellings : same) {
        const Outcome first = RunCli(folder, spellings.front());
        ASSERT_EQ(first.exitCode, 0) << spellings.front() << first.err;
        EXPECT_FALSE(first.out.empty());
        for (const std::string& spelling : spellings) {
            const Outcome run = RunCli(folder, spelling);
            EXPECT_EQ(run.exitCode, 0) << spelling;
            EXPECT_EQ(run.out, first.out) << spelling;
            EXPECT_EQ(run.err, "") << spelling;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "-"));
}

TEST(CommandLineConventions, AfterTwoDashesAPathMayStartWithADash) {
    const TempFolder folder;
    folder.write("-lead.bas", quillbox::testing::CrLf({"Sub Lead()", "End Sub"}));
    const std::string cd = "cd '" + folder.path().string() + "' && " + QUILLBOX_CLI;
    EXPECT_EQ(RunShell(folder, cd + " stats -- -lead.bas").exitCode, 0);
    const Outcome asOption = RunShell(folder, cd + " stats -lead.bas");
    EXPECT_EQ(asOption.exitCode, 2);
    EXPECT_EQ(asOption.err, "quillbox-cli: stats: unknown option '-lead.bas'\n" + kTry);
}

// A file that cannot be read is named with its full path and the reason, in one wording.
TEST(CommandLineConventions, AnUnreadableFileIsNamedInFullWithItsReason) {
    const TempFolder folder;
    const std::string at = folder.path().string();
    const std::string cd = "cd '" + at + "' && " + QUILLBOX_CLI;
    const struct {
        std::string arguments, message;
    } cases[] = {
        {" frx list .", at + " is a folder"},
        {" frx textconv Gone.frx", at + "/Gone.frx could not be read: No such file or directory"},
        {" frx extract Gone.frx 1", at + "/Gone.frx could not be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunShell(folder, cd + c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_EQ(run.err, "quillbox-cli: " + c.message + "\n") << c.arguments;
    }
}

TEST(CommandLineConventions, CommandHelpShowsThatCommandsLines) {
    const TempFolder folder;
    const Outcome counsel = RunCli(folder, "counsel --help");
    EXPECT_EQ(counsel.exitCode, 0);
    EXPECT_EQ(counsel.out.rfind("Usage:\n  counsel PATH [--date MM-DD-YYYY] [--time HH:MM] [--format json|csv|sarif] [-o FILE]\n", 0), 0u) << counsel.out;
    EXPECT_EQ(counsel.out.find("linker"), std::string::npos);
    const Outcome frx = RunCli(folder, "frx extract --help");
    for (const char* action : {"frx list", "frx textconv", "frx extract", "frx replace-icon"})
        EXPECT_NE(frx.out.find(action), std::string::npos) << action;
    EXPECT_NE(RunCli(folder, "--help").out.find("Commands:"), std::string::npos);
    // After "--" it is a path like any other.
    EXPECT_EQ(RunCli(folder, "stats -- --help").exitCode, 1);
}

TEST(CommandLineConventions, SourceDateEpochIsTheReportsDefaultMomentInUtc) {
    const TempFolder folder;
    const std::string& p = kSampleProject;
    const Outcome counsel = RunShell(folder, "SOURCE_DATE_EPOCH=1798200000 " + std::string(QUILLBOX_CLI) + " counsel " + p);
    EXPECT_NE(counsel.out.find("Date: 12-25-2026\tTime: 12:00"), std::string::npos) << counsel.out;
    const Outcome given = RunShell(folder, "SOURCE_DATE_EPOCH=1798200000 " + std::string(QUILLBOX_CLI) + " counsel " + p +
                                               " --date 01-01-2000");
    EXPECT_NE(given.out.find("Date: 01-01-2000\tTime: 12:00"), std::string::npos) << given.out;
    const Outcome wrong = RunShell(folder, "SOURCE_DATE_EPOCH=soon " + std::string(QUILLBOX_CLI) + " linker " + p);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "quillbox-cli: linker: SOURCE_DATE_EPOCH is not a count of seconds: 'soon'\n" + kTry);
}

// A PDF goes to standard output too, with its Title, Creator, Producer and paper.
TEST(CommandLineConventions, APdfOnStandardOutputCarriesTitleCreatorAndPaper) {
    const TempFolder folder;
    const std::string cli = std::string(QUILLBOX_CLI) + " ";
    // A project without a title is named by its file name, not its path.
    const std::string untitled = folder.write("Untitled.vbp", "Type=Exe\r\nModule=M; M.bas\r\n");
    folder.write("M.bas", "Attribute VB_Name = \"M\"\r\nSub Go()\r\nEnd Sub\r\n");
    const struct {
        std::string command, title, pageSize;
    } cases[] = {
        {"listing " + kSampleProject + " --paper=a4", "Stock Keeper", "595 x 842 pts (A4)"},
        {"listing '" + untitled + "' --paper=letter", "Untitled.vbp\n", "612 x 792 pts (letter)"},
        {"report linker " + kSampleProject + " --paper letter", "CodeLinker report project Stock Keeper",
         "612 x 792 pts (letter)"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunShell(folder, cli + c.command + " -o - | pdfinfo -");
        EXPECT_EQ(run.exitCode, 0) << c.command << run.err;
        for (const std::string& line : {"Title:           " + c.title, std::string("Creator:         QuillBox\n"),
                                        std::string("Producer:        QuillBox "),
                                        "Page size:       " + c.pageSize})
            EXPECT_NE(run.out.find(line), std::string::npos) << c.command << "\n" << run.out;
    }
}

// Code that is not UTF-8 is read as --encoding names, else as the desktop program's
// Encoding setting has it, else as Windows-1252.
TEST(CommandLineConventions, CodeIsPrintedInTheEncodingGivenOrTheDesktopProgramsOne) {
    const TempFolder folder;
    folder.write("Nihon.bas", "Attribute VB_Name = \"Nihon\"\r\nSub Hello()\r\n    ' \x93\xfa\x96\x7b\x8c\xea\r\nEnd Sub\r\n");
    const std::string home = folder.path().string() + "/home";
    const std::string fresh = "HOME='" + home + "' XDG_CONFIG_HOME= " + std::string(QUILLBOX_CLI) + " ";
    const std::string shown = "' \u65e5\u672c\u8a9e";  // the comment in Shift-JIS
    const auto text = [&](const std::string& command) {
        const Outcome run = RunShell(folder, "cd '" + folder.path().string() + "' && " + fresh + command +
                                                 " -o - | pdftotext - -");
        EXPECT_EQ(run.exitCode, 0) << command << run.err;
        return run.out;
    };
    EXPECT_NE(text("listing Nihon.bas --encoding=Shift_JIS").find(shown), std::string::npos);
    EXPECT_EQ(text("listing Nihon.bas").find(shown), std::string::npos);
    folder.write("home/.config/QuillBox/QuillBox.ini", "[options]\r\nencoding=Shift_JIS\r\n");
    EXPECT_NE(text("listing Nihon.bas").find(shown), std::string::npos);
    EXPECT_EQ(text("listing Nihon.bas --encoding Windows-1252").find(shown), std::string::npos);
    // An unknown name in the settings file is no wrong argument.
    folder.write("home/.config/QuillBox/QuillBox.ini", "[options]\r\nencoding=Klingon\r\n");
    const Outcome unknown = RunShell(folder, fresh + "listing '" + folder.path().string() + "/Nihon.bas' -o -");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err, "quillbox-cli: Unknown encoding Klingon\n");
}

TEST(CommandLineConventions, ThePaperComesFromPapersizeThenTheLocaleThenLetter) {
    const TempFolder folder;
    using quillbox::cli::Paper;
    using quillbox::cli::SystemPaper;
    EXPECT_EQ(SystemPaper(folder.write("a4", "a4\n").c_str()), Paper::A4);
    EXPECT_EQ(SystemPaper(folder.write("commented", "# the paper\n  Letter\n").c_str()), Paper::Letter);
    ::setenv("LC_PAPER", "C", 1);
    ::unsetenv("LC_ALL");
    EXPECT_EQ(SystemPaper(folder.write("unknown", "b5\n").c_str()), Paper::Letter);
    EXPECT_EQ(SystemPaper((folder.path() / "missing").c_str()), Paper::Letter);
}

TEST(CommandLineConventions, EveryLineOnStandardErrorStartsWithTheProgramsName) {
    const struct {
        std::string written, shown;
    } cases[] = {
        {"/a/B.bas: File not found\n", "p: /a/B.bas: File not found\n"},
        {"p: said already\n", "p: said already\n"},
        {"one\ntwo\n", "p: one\np: two\n"},
        {"p", "p: p"},
        {"\n", "p: \n"},
    };
    for (const auto& c : cases) {
        std::ostringstream target;
        quillbox::cli::PrefixedLines lines(*target.rdbuf(), "p: ");
        std::ostream err(&lines);
        err << c.written << std::flush;
        EXPECT_EQ(target.str(), c.shown) << c.written;
    }
}

}  // namespace
