#pragma once

#include "base/Failure.h"
#include "host/PrintSurface.h"
#include "host/qtkit/CodeEncoding.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

class QPagedPaintDevice;
class QPrinter;

namespace quillbox::host {

// A print surface that paints on a QPrinter at 1440 dpi, where a font's widths are its
// design widths, from the paper's top-left corner. Texts are bytes decoded as the windows
// show code (CodeEncoding.h), in the encoding the document was begun with; in the font
// "Symbol" they are Windows-1252 and byte 222 is the double arrow, drawn from a font that
// has it. The program's PDF files come from pdf::PdfSurface, which measures as this does.
class QtPrintSurface final : public PrintSurface {
public:
    struct Started;
    // Starts painting on the printer as it is set up, texts in the encoding, its paper
    // turned as asked (the printer's own orientation comes back once the document ends),
    // or says why it cannot.
    static Started Begin(QPrinter& printer, const CodeEncoding& encoding,
                         std::optional<Orientation> orientation = std::nullopt);
    ~QtPrintSurface() override;

    double rightEdge() const override;
    double paperHeight() const override;
    // Why the document did not come out whole, if it did not.
    const std::optional<Failure>& failure() const { return failure_; }

protected:
    void drawText(double x, double y, const PrintFont& font, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void startPage() override;
    void finish() override;
    double measure(std::string_view text, const PrintFont& font) const override;
    double lineHeight(const PrintFont& font) const override;
    double averageCharWidth(const PrintFont& font) const override;
    std::size_t endOfCharacter(std::string_view text, std::size_t at) const override;

private:
    struct Face {
        QFont font;
        // Inches per byte: ASCII in every font, all 256 in the Symbol font. Other texts with
        // bytes beyond ASCII are measured decoded, as one string.
        std::array<double, 256> widths{};
        double height = 0;
        double ascent = 0;
        double averageWidth = 0;
        bool symbol = false;
    };

    QtPrintSurface(QPrinter& printer, const CodeEncoding& encoding);
    void restoreOrientation();
    const Face& face(const PrintFont& font) const;
    // The text as drawn: decoded, without CR and LF, tabs as spaces.
    QString shown(std::string_view text, bool symbol) const;

    QPrinter& printer_;
    std::optional<QPageLayout::Orientation> printerOrientation_;  // to restore, when turned for the document
    QPainter painter_;
    CodeEncoding encoding_;
    double dpi_ = 1440;
    std::optional<Failure> failure_;
    bool finished_ = false;
    mutable std::map<std::tuple<std::string, double, bool, bool, bool>, Face> faces_;
};

// The orientation as Qt's page layouts name it.
QPageLayout::Orientation QtOrientation(Orientation orientation);

struct QtPrintSurface::Started {
    std::unique_ptr<QtPrintSurface> surface;
    std::optional<Failure> failure;  // why it could not start, when surface is null
};

}  // namespace quillbox::host
