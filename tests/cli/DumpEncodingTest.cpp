/*
 * Runs the built command-line program through a shell and compares what dump prints with expected
 * JSON. The first test writes one small module per case into a temporary folder and looks for a
 * fragment of the output. The second dumps the sample project, hashes the result, then checks how
 * bad encoding names are refused. Both rely on Cli, which writes the settings file before it
 * returns the command prefix.
 */
#include "formats/Sha1.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <filesystem>

// dump keeps its strings the files' bytes unless --encoding asks for the texts.

using quillbox::testing::Outcome;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

namespace {

struct DumpCase {
    const char* file;
    const char* bytes;     // the file's code
    const char* options;   // after "dump FILE"
    const char* shown;     // a part of the JSON
};

// A fresh HOME whose desktop settings name Shift_JIS: dump never takes that default.
std::string Cli(const TempFolder& folder) {
    folder.write("home/.config/QuillBox/QuillBox.ini", "[options]\r\nencoding=Shift_JIS\r\n");
    // An empty XDG_CONFIG_HOME counts as unset, so the settings are looked up under HOME, where
    // they were just written. The cd lets a case name its file without a folder.
    return "cd '" + folder.path().string() + "' && HOME='" + folder.path().string() + "/home' XDG_CONFIG_HOME= " +
           std::string(QUILLBOX_CLI);
}

}  // namespace

TEST(DumpEncoding, TextsAreTheBytesUnlessAnEncodingIsGiven) {
    // The literal is split because a hex escape takes every hex digit that follows: joined, \x93
    // would swallow the "caf" too.
    const char* const kWestern = "' \x93" "caf\xe9\x94\r\n";
    const char* const kJapanese = "' \x93\xfa\x96\x7b\x8c\xea\r\n";
    const char* const kUtf8 = "' caf\xc3\xa9\r\n";
    // With no option, each byte from 80 up appears as the code point of the same number in UTF-8:
    // 93 becomes C2 93 and E9 becomes C3 A9. The two cases that look for the file name show that
    // --encoding leaves paths as UTF-8.
    const DumpCase cases[] = {
        {"Cafe.bas", kWestern, "", "    ' \xc2\x93" "caf\xc3\xa9\xc2\x94\\r\\n"},
        {"Cafe.bas", kWestern, "--encoding Windows-1252", "    ' \u201c" "caf\u00e9\u201d\\r\\n"},
        {"Cafe.bas", kWestern, "--encoding=cp1252", "    ' \u201c" "caf\u00e9\u201d\\r\\n"},
        {"Nihon.bas", kJapanese, "", "    ' \xc2\x93\xc3\xba\xc2\x96{\xc2\x8c\xc3\xaa\\r\\n"},
        {"Nihon.bas", kJapanese, "--encoding Shift_JIS", "    ' \u65e5\u672c\u8a9e\\r\\n"},
        // As Windows writes Shift_JIS: a backslash and a tilde, not a yen sign and an overline.
        {"Nihon.bas", "' C:\\Data ~ \x93\xfa\r\n", "--encoding Shift_JIS", "    ' C:\\\\Data ~ \u65e5\\r\\n"},
        {"M\xc3\xb3" "dulo.bas", kUtf8, "", "/M\xc3\x83\xc2\xb3" "dulo.bas\""},
        {"M\xc3\xb3" "dulo.bas", kUtf8, "--encoding Shift_JIS", "/M\u00f3" "dulo.bas\""},
        {"M\xc3\xb3" "dulo.bas", kUtf8, "--encoding Shift_JIS", "    ' caf\u00e9\\r\\n"},
    };
    for (const DumpCase& c : cases) {
        const TempFolder folder;
        folder.write(c.file, std::string("Attribute VB_Name = \"M\"\r\nSub Hello()\r\n    ") + c.bytes + "End Sub\r\n");
        const Outcome run = RunShell(folder, Cli(folder) + " dump '" + c.file + "' " + c.options);
        EXPECT_EQ(run.exitCode, 0) << c.file << " " << c.options << run.err;
        EXPECT_NE(run.out.find(c.shown), std::string::npos) << c.file << " " << c.options << "\n" << run.out;
    }
}

TEST(DumpEncoding, TheSamplesDumpKeepsItsBytesAndAnUnknownEncodingIsRefused) {
    const TempFolder folder;
    const std::string cli = Cli(folder);
    const std::string sample = "'" + std::string(QUILLBOX_EXAMPLES_DIR) + "/StockKeeper.vbp'";
    // The settings are already in this HOME because Cli ran above, so the hash also covers a dump
    // with Shift_JIS configured.
    const Outcome plain = RunShell(folder, "cd '" + std::string(QUILLBOX_EXAMPLES_DIR) + "' && HOME='" +
                                               folder.path().string() + "/home' " + QUILLBOX_CLI + " dump StockKeeper.vbp");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // The loads name each file by its full path, which depends on where the source tree lies.
    std::string placeless = plain.out;
    const std::string examples = std::filesystem::canonical(QUILLBOX_EXAMPLES_DIR).string();
    // Ends once no occurrence is left: the path is absolute and its replacement has no slash, so a
    // replacement can't create a new match.
    for (std::size_t at; (at = placeless.find(examples)) != std::string::npos;) placeless.replace(at, examples.size(), "EXAMPLES");
    EXPECT_EQ(quillbox::formats::Sha1Hex(placeless), "48a590ace9a0ef307e818a3a5a923c1bfa49f9e5") << "the bytes before --encoding";

    const Outcome unknown = RunShell(folder, cli + " dump " + sample + " --encoding=Klingon");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    // Just the first line is compared; if there is no newline, find gives npos and substr takes
    // the whole text.
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')), "quillbox-cli: dump: --encoding names no code page known here: 'Klingon'");
    // The quotes hand over an empty argument, which is refused like a missing value and not looked
    // up as a name.
    const Outcome blank = RunShell(folder, cli + " dump " + sample + " --encoding ''");
    EXPECT_EQ(blank.exitCode, 2);
    EXPECT_EQ(blank.err.substr(0, blank.err.find('\n')), "quillbox-cli: dump: --encoding needs a value");
}
