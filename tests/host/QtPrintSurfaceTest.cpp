#include "host/qt/QtPrintSurface.h"


#include "support/PdfText.h"
#include "support/TempFolder.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>

namespace quillbox::host {
namespace {

using quillbox::testing::PdfText;
using quillbox::testing::PdfWordLeft;
using quillbox::testing::TempFolder;

struct PdfPrinter {
    explicit PdfPrinter(const std::string& path) : printer(QPrinter::HighResolution) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
    }
    QPrinter printer;
};

// A surface painting into out.pdf in a temporary folder.
class QtPrintSurfaceOnPdf : public ::testing::Test {
protected:
    explicit QtPrintSurfaceOnPdf(std::string_view encoding = kDefaultCodeEncoding)
        : started(QtPrintSurface::Begin(target.printer, CodeEncoding(encoding))) {}
    void SetUp() override { ASSERT_NE(started.surface, nullptr) << started.failure->message; }

    const TempFolder folder;
    const std::string pdf = (folder.path() / "out.pdf").string();
    PdfPrinter target{pdf};
    QtPrintSurface::Started started;
};

// The same, its texts in Shift-JIS.
class QtPrintSurfaceOnShiftJisPdf : public QtPrintSurfaceOnPdf {
protected:
    QtPrintSurfaceOnShiftJisPdf() : QtPrintSurfaceOnPdf("Shift_JIS") {}
};

TEST_F(QtPrintSurfaceOnPdf, MeasuresArialAtItsDesignWidthsAndDrawsTheSymbolArrow) {
    QtPrintSurface& surface = *started.surface;

    // Liberation Sans, Arial's metric twin: a digit is 1139/2048 em.
    EXPECT_NEAR(surface.textWidth("0123456789"), 10 * 1139.0 / 2048 * 10 / 72, 1e-4);
    EXPECT_DOUBLE_EQ(surface.textWidth("ab\r\n"), surface.textWidth("ab"));
    EXPECT_NEAR(surface.textHeight(), 0.155, 0.01);
    surface.setFontSize(20);
    EXPECT_NEAR(surface.textWidth("0"), 2 * 1139.0 / 2048 * 10 / 72, 1e-4);

    surface.setFontSize(10);
    surface.moveTo(1, 1);
    surface.print("Caf\xE9 \x80", false);
    surface.setFontName("Symbol");
    EXPECT_GT(surface.textWidth("\xDE"), 0.05);
    surface.print("\xDE", true);
    surface.endDocument();
    EXPECT_EQ(surface.failure(), std::nullopt);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Caf\u00E9 \u20AC\u21D2"), std::string::npos) << text;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Printed code reads as it does on screen: UTF-8 when it is valid UTF-8, otherwise in
// the encoding the document was begun with, and measured as the characters it shows.
TEST_F(QtPrintSurfaceOnShiftJisPdf, PrintsTextInTheEncodingItIsShownIn) {
    QtPrintSurface& surface = *started.surface;

    // The same two characters in Shift-JIS (4 bytes) and in UTF-8 (6 bytes).
    EXPECT_NEAR(surface.textWidth("\x93\xFA\x96\x7B"), surface.textWidth("\xE6\x97\xA5\xE6\x9C\xAC"), 1e-6);
    EXPECT_NEAR(surface.textWidth("ab\x93\xFA\r\n"), surface.textWidth("ab") + surface.textWidth("\x93\xFA"), 1e-6);
    // A line cut inside a character measures as the characters before the cut, and is
    // cut after the whole character.
    EXPECT_DOUBLE_EQ(surface.textWidth("ab\xE6\x97\xA5\xE6\x9C"), surface.textWidth("ab\xE6\x97\xA5"));
    EXPECT_EQ(surface.characterEnd("ab\xE6\x97\xA5\xE6\x9C\xAC", 4), 5u);
    EXPECT_EQ(surface.characterEnd("ab\xE6\x97\xA5\xE6\x9C\xAC", 5), 5u);
    EXPECT_EQ(surface.characterEnd("a\x93\xFA\x96\x7B", 2), 3u);
    EXPECT_EQ(surface.characterEnd("a\x93\xFA\x96\x7B", 3), 3u);
    surface.moveTo(1, 1);
    surface.print("Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC", true);
    surface.print("Dim \x93\xFA\x96\x7B As String", true);
    surface.endDocument();
    ASSERT_EQ(surface.failure(), std::nullopt);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Gr\u00FC\u00DFe \u65E5\u672C"), std::string::npos) << text;
    EXPECT_NE(text.find("Dim \u65E5\u672C As String"), std::string::npos) << text;
}

// The frame sits on the paper alike on every size: positions from the paper's corner,
// whatever margins the printer keeps, and the right edge half an inch inside the paper's.
TEST(QtPrintSurface, MeasuresFromThePaperCornerAndEndsTheFrameHalfAnInchInside) {
    const struct {
        QPageSize::PageSizeId size;
        std::optional<Orientation> orientation;
        double rightEdge, height;
    } papers[] = {{QPageSize::A4, std::nullopt, 7.77, 11.69},
                  {QPageSize::Letter, Orientation::Portrait, 8.0, 11},
                  {QPageSize::Letter, Orientation::Landscape, 10.5, 8.5},
                  {QPageSize::A4, Orientation::Landscape, 11.19, 8.27}};
    for (const auto& paper : papers) {
        const TempFolder folder;
        const std::string pdf = (folder.path() / "out.pdf").string();
        PdfPrinter target(pdf);
        target.printer.setPageSize(QPageSize(paper.size));
        target.printer.setPageMargins(QMarginsF(0.3, 0.3, 0.3, 0.3), QPageLayout::Inch);
        QtPrintSurface::Started started = QtPrintSurface::Begin(target.printer, CodeEncoding(), paper.orientation);
        ASSERT_NE(started.surface, nullptr);
        EXPECT_NEAR(started.surface->rightEdge(), paper.rightEdge, 0.01);
        EXPECT_NEAR(started.surface->paperHeight(), paper.height, 0.01);
        started.surface->moveTo(0.5, 0.3);
        started.surface->print("Corner", true);
        started.surface->endDocument();
        EXPECT_EQ(target.printer.pageLayout().orientation(), QPageLayout::Portrait);  // the printer's setup comes back
        const std::optional<double> left = PdfWordLeft(pdf, "Corner");
        ASSERT_TRUE(left);
        EXPECT_NEAR(*left, 0.5 * 72, 1.0);
    }
}

TEST(QtPrintSurface, SaysWhyPrintingCannotStart) {
    const TempFolder folder;
    PdfPrinter blocked((folder.path() / "missing" / "out.pdf").string());
    const QtPrintSurface::Started refused = QtPrintSurface::Begin(blocked.printer, CodeEncoding());
    EXPECT_EQ(refused.surface, nullptr);
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->message, "Printing to the printer could not start.");
}

}  // namespace
}  // namespace quillbox::host
