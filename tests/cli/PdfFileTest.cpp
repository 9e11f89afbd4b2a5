/*
 * Runs the CLI once on two small modules and examines the PDF with three outside tools, each
 * looking at a different side of it: the text, the file structure and the fonts. All checks rest
 * on that one run, so its failure ends the test.
 */
#include "support/Occurrences.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

namespace {

using quillbox::testing::Occurrences;
using quillbox::testing::Outcome;
using quillbox::testing::RunShell;
using quillbox::testing::TempFolder;

// A module in UTF-8 and one in Shift-JIS print as the windows show them: pdftotext reads
// the Japanese and the Cyrillic back, qpdf finds nothing wrong, and every face is embedded
// once, as a subset, with its text map.
TEST(PdfFile, PrintsUtf8AndShiftJisCodeThatReadersReadBack) {
    const TempFolder folder;
    folder.write("Utf8.bas", "Attribute VB_Name = \"Utf8\"\r\nSub Greet()\r\n    ' \u65e5\u672c\u8a9e \u041f\u0440\u0438\u0432\u0435\u0442 "
                             "\u00e9\u20ac\r\n    MsgBox \"\u3053\u3093\u306b\u3061\u306f\"\r\nEnd Sub\r\n");
    // Raw Shift-JIS bytes. The backslash after C: is a single byte and must read back as a
    // backslash.
    folder.write("Sjis.bas", "Attribute VB_Name = \"Sjis\"\r\nSub Hello()\r\n    ' \x93\xfa\x96\x7b\x8c\xea C:\\\x83\x65\x83\x4c\x83\x58\x83\x67\r\nEnd Sub\r\n");
    const std::string cli = "cd '" + folder.path().string() + "' && " + std::string(QUILLBOX_CLI) + " ";
    // One encoding is given for both files, yet the UTF-8 module is expected to be read as UTF-8.
    // The file names are relative, which is why the command first changes folder.
    const Outcome run = RunShell(folder, cli + "listing Utf8.bas Sjis.bas --encoding Shift_JIS --index --syntax -o out.pdf");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string pdf = "'" + (folder.path() / "out.pdf").string() + "'";

    const std::string text = RunShell(folder, "pdftotext -enc UTF-8 " + pdf + " -").out;
    for (const char* shown : {"' \u65e5\u672c\u8a9e \u041f\u0440\u0438\u0432\u0435\u0442 \u00e9\u20ac", "MsgBox \"\u3053\u3093\u306b\u3061\u306f\"",
                              "' \u65e5\u672c\u8a9e C:\\\u30c6\u30ad\u30b9\u30c8", "Sjis.bas", "Greet"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;

    const Outcome check = RunShell(folder, "qpdf --check " + pdf);
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), std::string::npos) << check.out;

    const std::string fonts = RunShell(folder, "pdffonts " + pdf).out;
    // A subset font's name carries a tag and a plus sign in front. The space at the end keeps the
    // regular face from matching Bold or Italic.
    for (const char* face : {"+LiberationSans ", "+LiberationSans-Bold ", "+LiberationSans-Italic ", "+WenQuanYi"})
        EXPECT_EQ(Occurrences(fonts, face), 1u) << face << "\n" << fonts;
    // The three columns of yes stand for embedded, subset and Unicode map. pdffonts prints two
    // heading lines, so the newlines less two are the number of fonts.
    EXPECT_EQ(Occurrences(fonts, "CID TrueType      Identity-H       yes yes yes"), Occurrences(fonts, "\n") - 2) << fonts;
}

}  // namespace
