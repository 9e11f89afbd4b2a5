/*
 * Drives a QtPrintSurface and a PdfSurface through the same calls and compares the results with
 * exact equality, not a tolerance. For each encoding both begin a document, and then both get the
 * same font before heights, column positions, text widths and character ends are compared. With 3
 * encodings, 3 faces, 5 sizes and 4 styles that makes 180 font setups, each with 6 texts.
 */
#include "host/pdf/PdfSurface.h"
#include "host/qt/QtPrintSurface.h"
#include "host/qtkit/CodeEncoding.h"

#include "support/TempFolder.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace quillbox::host {
namespace {

using quillbox::testing::TempFolder;

// Our PDF surface measures every text as the Qt surface does, to the last bit, so a listing
// breaks its lines and pages where it breaks on a printer.
TEST(PdfSurfaceMeasure, EqualsTheQtSurfaceInEveryFaceAndEncoding) {
    const TempFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(QString::fromStdString((folder.path() / "qt.pdf").string()));
    for (const char* encoding : {"Windows-1252", "Shift_JIS", "Windows-1251"}) {
        // The one printer serves all three passes, so each document must be ended before the next
        // pass begins.
        QtPrintSurface::Started qt = QtPrintSurface::Begin(printer, CodeEncoding(encoding));
        ASSERT_NE(qt.surface, nullptr);
        pdf::PdfDocumentInfo info;
        info.encoding = encoding;
        auto own = pdf::PdfSurface::Begin((folder.path() / "own.pdf").string(), info);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<pdf::PdfSurface>>(own));
        PrintSurface& ours = *std::get<std::unique_ptr<pdf::PdfSurface>>(own);
        EXPECT_EQ(ours.rightEdge(), qt.surface->rightEdge());
        EXPECT_EQ(ours.paperHeight(), qt.surface->paperHeight());
        for (const char* name : {"Arial", "Liberation Mono", "Symbol"})
            for (const double size : {8.0, 10.0, 12.0, 14.0, 15.0})
                for (const int style : {0, 1, 2, 3}) {
                    // Counting style from 0 to 3 covers the four combinations of two flags: 1 sets
                    // the first, 2 the second and 3 both.
                    const PrintFont font{name, size, (style & 1) != 0, (style & 2) != 0, false};
                    qt.surface->setFont(font);
                    ours.setFont(font);
                    const std::string face = std::string(name) + " " + std::to_string(size) + " " + std::to_string(style);
                    EXPECT_EQ(ours.textHeight(), qt.surface->textHeight()) << face;
                    ours.printColumn(11);
                    qt.surface->printColumn(11);
                    EXPECT_EQ(ours.x(), qt.surface->x()) << face;
                    // Single-byte texts (in Shift_JIS they would be broken characters, which
                    // iconv and Qt replace differently), Japanese, UTF-8 and a cut UTF-8 character.
                    const bool japanese = std::string_view(encoding) == "Shift_JIS";
                    // The texts also hold line ends, a tab, the pair "fi" that a font may join,
                    // and bytes such as \x81 that Windows-1252 leaves unassigned.
                    for (const std::string text :
                         {"Private Sub Form_Load()\r\n", "\tx = \"fi\" & 1.5E+3 ' {[|]}~",
                          japanese ? "\x93\xfa\x96\x7b\x8c\xea\x5c" : "Caf\xE9 \x80\x81\x9D \xDE\xFF",
                          japanese ? "\x83\x65\x83\x4c\x83\x58\x83\x67 \xB1\xB2" : "\xCF\xF0\xE8\xE2\xE5\xF2 \x98",
                          "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xD0\x9F\xD1\x80\xD0\xB8", "\xE6\x97\xA5\xE6\x9C"})
                        EXPECT_EQ(ours.textWidth(text), qt.surface->textWidth(text)) << encoding << " " << face << " " << text;
                    // In Shift_JIS these four bytes are two characters, so 1 falls inside the
                    // first, 2 between them and 4 at the end.
                    for (const std::size_t at : {1, 2, 4})
                        EXPECT_EQ(ours.characterEnd("\x93\xfa\x96\x7b", at), qt.surface->characterEnd("\x93\xfa\x96\x7b", at));
                }
        qt.surface->endDocument();
        ours.endDocument();
    }
}

}  // namespace
}  // namespace quillbox::host
