/*
 * Checks the rules that the commands share: how arguments are spelled and refused, how files are
 * named in messages, where input and output may go, and where the defaults for date, encoding and
 * paper come from. Most tests run the built program through RunCli, or through RunShell when a
 * pipe, a redirection, another current folder or a variable is needed; NearestWord, SystemPaper
 * and PrefixedLines are called directly. Some tests compare two runs with each other rather than
 * with a stored text, and then also check that the output is not empty.
 */
#include "cli/NearestWord.h"
#include "cli/PaperChoice.h"
#include "cli/PrefixedLines.h"

#include "support/ProjectFixture.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>

namespace {

using quillbox::testing::kSampleProject;
using quillbox::testing::Outcome;
using quillbox::testing::RunCli;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

// The second line of a usage error; failures with exit code 1 go without it, as the command line
// itself was right.
const std::string kTry = "Try 'quillbox-cli --help'.\n";

// A wrong command line gets one line of why and the pointer to --help, exit status 2.
TEST(CommandLineConventions, AWrongArgumentGetsOneLineAndExitTwo) {
    const TempFolder folder;
    const std::string& p = kSampleProject;
    // message is the middle part; the loop adds the program's name and the pointer to --help. A
    // value may start with a dash or be empty: "--depth -1" and "--depth=" are refused for what
    // they hold, not as a missing value. An option of one command can be unknown to another, as
    // --time is to linker. A suggestion is added when a known word is near, so 'counsle' gets one
    // and 'frobnicate' does not.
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
        {"frx extract x.frx", "frx: extract needs FILE POSITION"},
        {"frx", "frx: an action is needed: list, textconv, extract or replace-icon"},
        {"frx lsit x.frx", "frx: unknown action 'lsit' (did you mean 'list'?)"},
        {"frx replace-icon - 1 new.ico", "frx: replace-icon changes FILE in place: it cannot be standard input"},
        {"counsle " + p, "unknown command 'counsle' (did you mean 'counsel'?)"},
        {"lister " + p, "unknown command 'lister' (did you mean 'linker'?)"},
        {"counsel " + p + " --fromat json", "counsel: unknown option '--fromat' (did you mean '--format'?)"},
        {"listing " + p + " --layout --line-number", "listing: unknown option '--line-number' (did you mean '--line-numbers'?)"},
        {"linker " + p + " --bogus", "linker: unknown option '--bogus'"},
        {"stats " + p + " --hlep", "stats: unknown option '--hlep' (did you mean '--help'?)"},
        {"site " + p + " -o -", "site: -o wants the site's folder: a site of many files cannot go to standard output"},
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
    // The spellings in a row must print the same bytes. The reports are given their date, and
    // counsel its time too, so that the output does not hang on the moment of the run.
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
        // Failed runs could agree with each other too, so the first one has to succeed before the
        // rest are held against it.
        ASSERT_EQ(first.exitCode, 0) << spellings.front() << first.err;
        EXPECT_FALSE(first.out.empty());
        // The first spelling runs again here, which also shows that its output is repeatable.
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
    // The shell goes into the folder first, since a full path would start with "/" and the leading
    // dash would not be tested.
    const std::string cd = "cd '" + folder.path().string() + "' && " + QUILLBOX_CLI;
    EXPECT_EQ(RunShell(folder, cd + " stats -- -lead.bas").exitCode, 0);
    const Outcome asOption = RunShell(folder, cd + " stats -lead.bas");
    EXPECT_EQ(asOption.exitCode, 2);
    EXPECT_EQ(asOption.err, "quillbox-cli: stats: unknown option '-lead.bas'\n" + kTry);
}

// A file that cannot be read or written is named with its full path and the reason, in one wording.
TEST(CommandLineConventions, AnUnreadableFileIsNamedInFullWithItsReason) {
    const TempFolder folder;
    const std::string at = folder.path().string();
    const std::string cd = "cd '" + at + "' && " + QUILLBOX_CLI;
    // The arguments are relative, the messages full. "./sub/../Gone.bas" is folded to Gone.bas
    // although sub does not exist yet, so the path is worked out from its text. In the two -o
    // cases it is the folder gone that is missing.
    const struct {
        std::string arguments, message;
    } cases[] = {
        {" frx list .", at + " is a folder"},
        {" frx textconv Gone.frx", at + "/Gone.frx could not be read: No such file or directory"},
        {" frx extract Gone.frx 1", at + "/Gone.frx could not be read: No such file or directory"},
        {" stats ./sub/../Gone.bas", at + "/Gone.bas could not be read: No such file or directory"},
        {" dump Gone.vbp", at + "/Gone.vbp could not be read: No such file or directory"},
        {" counsel " + kSampleProject + " -o gone/x.OPT", at + "/gone/x.OPT could not be written: No such file or directory"},
        {" frx extract " + std::string(QUILLBOX_EXAMPLES_DIR) + "/frmMain.frx 1 -o gone/x.ico",
         at + "/gone/x.ico could not be written: No such file or directory"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunShell(folder, cd + c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_EQ(run.err, "quillbox-cli: " + c.message + "\n") << c.arguments;
    }
    // An entry of a project is named with "/" separators, in the same words.
    folder.write("sub/Good.bas", quillbox::testing::CrLf({"Sub Good()", "End Sub"}));
    folder.write("sub/P.vbp", "Module=Good; Good.bas\r\nModule=Gone; ..\\lib\\Gone.bas\r\n");
    // The entry is relative to sub, the project's folder: sub and "..\lib\Gone.bas" give
    // lib/Gone.bas. A missing entry does not fail the run, so the code is 0.
    const Outcome entry = RunShell(folder, cd + " stats sub/P.vbp");
    EXPECT_EQ(entry.exitCode, 0);
    EXPECT_EQ(entry.err, "quillbox-cli: " + at + "/lib/Gone.bas could not be read: No such file or directory\n");
}

// "-" is standard input, and a FIFO or /dev/stdin named is read like the file it passes on.
TEST(CommandLineConventions, StandardInputAndFifosAreReadAsTheFileTheyPassOn) {
    const TempFolder folder;
    const std::string cli = std::string(QUILLBOX_CLI);
    const std::string source = folder.write("Mod.bas", quillbox::testing::CrLf({"Sub Main()", "  x = 1", "End Sub"}));
    const std::string frx = std::string(QUILLBOX_EXAMPLES_DIR) + "/frmMain.frx";
    // FIFOs of the same names in a folder of their own, so that the outputs naming a file agree.
    std::filesystem::create_directory(folder.path() / "stream");
    const std::string fifo = (folder.path() / "stream" / "Mod.bas").string(), frxFifo = (folder.path() / "stream" / "f.frx").string();
    // These must hold: if the FIFO were not there, the shell's ">" would make a plain file and the
    // test could pass without any stream.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(frxFifo.c_str(), 0600), 0);
    // The "&" is needed with the FIFOs: opening one to write waits until someone opens it to read,
    // so without it the shell would never come to start the program.
    const struct {
        std::string fromStream, fromFile;
    } cases[] = {
        {cli + " stats - < '" + source + "'", cli + " stats '" + source + "'"},
        {"cat '" + source + "' | " + cli + " stats /dev/stdin", cli + " stats '" + source + "'"},
        {"cat '" + source + "' > '" + fifo + "' & " + cli + " metrics '" + fifo + "'", cli + " metrics '" + source + "'"},
        {"cat '" + frx + "' | " + cli + " frx textconv -", cli + " frx textconv '" + frx + "'"},
        {cli + " frx extract - 1 < '" + frx + "'", cli + " frx extract '" + frx + "' 1"},
        {"cat '" + frx + "' > '" + frxFifo + "' & " + cli + " frx list '" + frxFifo + "'", cli + " frx list '" + frx + "'"},
    };
    for (const auto& c : cases) {
        const Outcome streamed = RunShell(folder, c.fromStream);
        const Outcome read = RunShell(folder, c.fromFile);
        EXPECT_EQ(streamed.exitCode, 0) << c.fromStream << streamed.err;
        EXPECT_EQ(streamed.err, "") << c.fromStream;
        // Two empty outputs would be equal, so the plain read must print something.
        ASSERT_FALSE(read.out.empty()) << c.fromFile;
        EXPECT_EQ(streamed.out, read.out) << c.fromStream;
    }
}

TEST(CommandLineConventions, AMistypedWordIsMatchedOnlyWhenItIsNearOne) {
    using quillbox::cli::NearestWord;
    const std::string_view commands[] = {"dump", "stats", "counsel", "linker", "metrics", "listing", "site"};
    // One letter missing, one too many or two neighbours swapped still find the word. A word far
    // from the whole list gives no value, and neither does "x" or the empty word.
    const struct {
        std::string_view typed;
        std::optional<std::string_view> meant;
    } cases[] = {
        {"counsle", "counsel"}, {"stat", "stats"}, {"sites", "site"}, {"lsiting", "listing"},
        {"dmp", "dump"},        {"frobnicate", {}}, {"x", {}},        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NearestWord(c.typed, commands), c.meant) << c.typed;
}

TEST(CommandLineConventions, CommandHelpShowsThatCommandsLines) {
    const TempFolder folder;
    const Outcome counsel = RunCli(folder, "counsel --help");
    EXPECT_EQ(counsel.exitCode, 0);
    // rfind with position 0 tests the start alone and does not search the rest of the text.
    EXPECT_EQ(counsel.out.rfind("Usage: quillbox-cli counsel PATH [--date MM-DD-YYYY] [--time HH:MM] [--format json|csv|sarif] [-o FILE]\n", 0), 0u) << counsel.out;
    EXPECT_EQ(counsel.out.find("linker"), std::string::npos);
    const Outcome frx = RunCli(folder, "frx extract --help");
    // Help goes by command, so "frx extract" shows the lines of the other actions too. The "\n"
    // put in front of the output lets the first line match a pattern that begins at a line start.
    for (const char* action : {"\nUsage: quillbox-cli frx list FILE\n", "\n   or: quillbox-cli frx textconv FILE\n",
                               "\n   or: quillbox-cli frx extract FILE POSITION [-o OUT]\n", "\n   or: quillbox-cli frx replace-icon"})
        EXPECT_NE(("\n" + frx.out).find(action), std::string::npos) << action;
    // A synopsis's later lines stand under its first's words.
    EXPECT_NE(RunCli(folder, "linker --help").out.find("[-o FILE]\n                           [--root NAME]..."), std::string::npos);
    for (const char* command : {"dump", "stats", "counsel", "linker", "metrics", "report", "listing", "site", "check", "frx"}) {
        const Outcome shortForm = RunCli(folder, std::string(command) + " -h");
        EXPECT_EQ(shortForm.exitCode, 0) << command;
        EXPECT_EQ(shortForm.out, RunCli(folder, std::string(command) + " --help").out) << command;
        EXPECT_EQ(shortForm.out.rfind("Usage: quillbox-cli " + std::string(command) + " ", 0), 0u) << shortForm.out;
    }
    EXPECT_EQ(RunCli(folder, "-h").out, RunCli(folder, "--help").out);
    EXPECT_NE(RunCli(folder, "--help").out.find("Commands:"), std::string::npos);
    // After "--" it is a path like any other.
    EXPECT_EQ(RunCli(folder, "stats -- --help").exitCode, 1);
}

TEST(CommandLineConventions, SourceDateEpochIsTheReportsDefaultMomentInUtc) {
    const TempFolder folder;
    const std::string& p = kSampleProject;
    // 1798200000 seconds are 20,812 days of 86,400 seconds and 43,200 seconds more: noon UTC on 25
    // December 2026, whatever the machine's time zone.
    const Outcome counsel = RunShell(folder, "SOURCE_DATE_EPOCH=1798200000 " + std::string(QUILLBOX_CLI) + " counsel " + p);
    EXPECT_NE(counsel.out.find("Date: 12-25-2026\tTime: 12:00"), std::string::npos) << counsel.out;
    // --date replaces the day alone; the time still comes from the variable.
    const Outcome given = RunShell(folder, "SOURCE_DATE_EPOCH=1798200000 " + std::string(QUILLBOX_CLI) + " counsel " + p +
                                               " --date 01-01-2000");
    EXPECT_NE(given.out.find("Date: 01-01-2000\tTime: 12:00"), std::string::npos) << given.out;
    // A bad value in the variable is treated like a bad argument: code 2 and the pointer to
    // --help.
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
    // A title ending in "\n" must be the whole title, here the file name without its folder. The
    // sizes are in points, 72 to the inch: letter is 8.5 x 72 = 612 by 11 x 72 = 792, and A4's 210
    // by 297 mm round to 595 by 842.
    const struct {
        std::string command, title, pageSize;
    } cases[] = {
        {"listing " + kSampleProject + " --paper=a4", "Stock Keeper", "595 x 842 pts (A4)"},
        {"listing '" + untitled + "' --paper=letter", "Untitled.vbp\n", "612 x 792 pts (letter)"},
        {"report linker " + kSampleProject + " --paper letter", "CodeLinker report project Stock Keeper",
         "612 x 792 pts (letter)"},
    };
    for (const auto& c : cases) {
        // The code of a pipe is that of its last command, so 0 says that pdfinfo could read the
        // PDF.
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
    // HOME points into the temporary folder and an empty XDG_CONFIG_HOME falls back to
    // HOME/.config, so the settings of whoever runs the test play no part.
    const std::string fresh = "HOME='" + home + "' XDG_CONFIG_HOME= " + std::string(QUILLBOX_CLI) + " ";
    const std::string shown = "' \u65e5\u672c\u8a9e";  // the comment in Shift-JIS
    // Prints the listing as a PDF and turns it back into text, so the result tells which
    // characters the page shows. The code checked is that of pdftotext, the last in the pipe.
    const auto text = [&](const std::string& command) {
        const Outcome run = RunShell(folder, "cd '" + folder.path().string() + "' && " + fresh + command +
                                                 " -o - | pdftotext - -");
        EXPECT_EQ(run.exitCode, 0) << command << run.err;
        return run.out;
    };
    EXPECT_NE(text("listing Nihon.bas --encoding=Shift_JIS").find(shown), std::string::npos);
    // No settings file exists yet, so the bytes are read as Windows-1252 and come out as other
    // characters. This has to run before the file is written below.
    EXPECT_EQ(text("listing Nihon.bas").find(shown), std::string::npos);
    folder.write("home/.config/QuillBox/QuillBox.ini", "[options]\r\nencoding=Shift_JIS\r\n");
    EXPECT_NE(text("listing Nihon.bas").find(shown), std::string::npos);
    EXPECT_EQ(text("listing Nihon.bas --encoding Windows-1252").find(shown), std::string::npos);
    // An unknown name in the settings file is no wrong argument.
    folder.write("home/.config/QuillBox/QuillBox.ini", "[options]\r\nencoding=Klingon\r\n");
    // There is no pipe here, so the code and the error line are the program's own. The code is 1
    // and no pointer to --help follows.
    const Outcome unknown = RunShell(folder, fresh + "listing '" + folder.path().string() + "/Nihon.bas' -o -");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err, "quillbox-cli: Unknown encoding Klingon\n");
}

TEST(CommandLineConventions, ThePaperComesFromPapersizeThenTheLocaleThenLetter) {
    const TempFolder folder;
    using quillbox::cli::Paper;
    using quillbox::cli::SystemPaper;
    // The argument is the path of the papersize file. A size it names is taken before the locale
    // is looked at; comment lines, blanks and letter case do not matter.
    EXPECT_EQ(SystemPaper(folder.write("a4", "a4\n").c_str()), Paper::A4);
    EXPECT_EQ(SystemPaper(folder.write("commented", "# the paper\n  Letter\n").c_str()), Paper::Letter);
    ::setenv("LC_PAPER", "C", 1);
    ::unsetenv("LC_ALL");
    // An unknown size counts like a missing file, and the locale decides. LC_ALL had to go because
    // it would override LC_PAPER; with "C" the paper is letter.
    EXPECT_EQ(SystemPaper(folder.write("unknown", "b5\n").c_str()), Paper::Letter);
    EXPECT_EQ(SystemPaper((folder.path() / "missing").c_str()), Paper::Letter);
}

TEST(CommandLineConventions, EveryLineOnStandardErrorStartsWithTheProgramsName) {
    // A line that already has the prefix does not get it twice, an empty line gets it, and so does
    // "p", which merely begins like it. Two lines in one write get one each.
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
        // The flush brings out a line that has no end yet, such as "p", before target is read.
        err << c.written << std::flush;
        EXPECT_EQ(target.str(), c.shown) << c.written;
    }
}

}  // namespace
