/*
 * Paints a document on a QPrinter, taking positions in inches and scaling them by dpi_. Begin sets
 * up the printer before the painter starts on it; face then builds each font once, with the widths
 * and heights that drawing and measuring share. finish ends the painter and gives the printer its
 * orientation back, and the destructor does so for a document that was never finished. The first
 * failure is kept and later ones are dropped.
 */
#include "host/qt/QtPrintSurface.h"

#include "host/qtkit/CodeEncoding.h"
#include "host/qtkit/Windows1252.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRawFont>

#include <algorithm>

namespace quillbox::host {

namespace {

constexpr int kDotsPerInch = 1440;

bool IsAscii(std::string_view text) {
    // Where char is signed, bytes from 128 up are negative and would pass the test without the
    // cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsSymbolFont(const std::string& name) { return QString::fromStdString(name).compare("Symbol", Qt::CaseInsensitive) == 0; }

// The first of the machine's fonts that draws the double arrow; Qt's fallback otherwise.
QString ArrowFamily() {
    // The search runs once, at the first call, and its answer is kept for the program's run.
    static const QString family = [] {
        for (const char* candidate : kArrowFamilies) {
            QFont font(candidate);
            // Without this, Qt could fill a missing glyph from another font, and the candidate
            // would seem to have the arrow.
            font.setStyleStrategy(QFont::NoFontMerging);
            if (QRawFont::fromFont(font).supportsCharacter(char32_t(kDoubleArrow))) return QString(candidate);
        }
        return QString("Symbol");
    }();
    return family;
}

QString PrinterName(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? QString("the printer") : printer.printerName();
}

}  // namespace

QPageLayout::Orientation QtOrientation(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QtPrintSurface::Started QtPrintSurface::Begin(QPrinter& printer, const CodeEncoding& encoding,
                                              std::optional<Orientation> orientation) {
    // The resolution has to be set before the painter begins, or it may have no effect.
    printer.setResolution(kDotsPerInch);
    printer.setFullPage(true);  // positions from the paper's corner, whatever the printer's margins
    std::unique_ptr<QtPrintSurface> surface(new QtPrintSurface(printer, encoding));
    if (orientation) {
        // The old orientation is saved before the paper is turned; if the painter then cannot
        // begin, destroying the surface puts it back.
        surface->printerOrientation_ = printer.pageLayout().orientation();
        printer.setPageOrientation(QtOrientation(*orientation));
    }
    if (!surface->painter_.begin(&printer))
        return {nullptr, Failure{"Printing to " + PrinterName(printer).toStdString() + " could not start."}};
    // Scaling follows the resolution the printer reports, not the one asked for.
    surface->dpi_ = printer.logicalDpiX();
    return {std::move(surface), std::nullopt};
}

QtPrintSurface::QtPrintSurface(QPrinter& printer, const CodeEncoding& encoding) : printer_(printer), encoding_(encoding) {}

QtPrintSurface::~QtPrintSurface() {
    if (!finished_ && painter_.isActive()) painter_.end();
    restoreOrientation();
}

// Clearing the saved value makes a second call do nothing, as when the destructor runs after
// finish.
void QtPrintSurface::restoreOrientation() {
    if (printerOrientation_) printer_.setPageOrientation(*printerOrientation_);
    printerOrientation_.reset();
}

double QtPrintSurface::rightEdge() const {
    return printer_.pageLayout().fullRect(QPageLayout::Inch).width() - kFrameRightMargin;
}

double QtPrintSurface::paperHeight() const { return printer_.pageLayout().fullRect(QPageLayout::Inch).height(); }

// Needs a begun painter, since the metrics come from its device. The reference returned stays
// valid as more faces are added, because a std::map does not move its entries.
const QtPrintSurface::Face& QtPrintSurface::face(const PrintFont& font) const {
    const auto key = std::make_tuple(font.name, font.size, font.bold, font.italic, font.underline);
    if (const auto found = faces_.find(key); found != faces_.end()) return found->second;
    Face face;
    face.symbol = IsSymbolFont(font.name);
    face.font = QFont(face.symbol ? ArrowFamily() : QString::fromStdString(font.name));
    face.font.setPointSizeF(font.size);
    face.font.setBold(font.bold);
    face.font.setItalic(font.italic);
    face.font.setUnderline(font.underline);
    face.font.setKerning(false);  // widths add up, so a measured line is the line drawn
    face.font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(face.font, painter_.device());
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // Each byte is measured as shown() would draw it: CR and LF get 0, a tab the width of a
        // space.
        face.widths[byte] = metrics.horizontalAdvance(shown(std::string_view(&c, 1), face.symbol)) / dpi_;
    }
    face.height = metrics.height() / dpi_;
    face.ascent = metrics.ascent() / dpi_;
    face.averageWidth = metrics.averageCharWidth() / dpi_;
    return faces_.emplace(key, std::move(face)).first->second;
}

QString QtPrintSurface::shown(std::string_view text, bool symbol) const {
    QString line;
    if (symbol) {
        line = FromWindows1252(text);
        line.replace(QChar(kSymbolArrow), QChar(static_cast<char16_t>(kDoubleArrow)));
    } else {
        line = encoding_.decode(text);
    }
    line.remove('\r').remove('\n');
    line.replace('\t', ' ');
    return line;
}

void QtPrintSurface::drawText(double x, double y, const PrintFont& font, std::string_view text) {
    const Face& f = face(font);
    const QString line = shown(text, f.symbol);
    painter_.setFont(f.font);
    painter_.setPen(Qt::black);
    // Qt places text by its baseline while y is the line's top, so the ascent is added: y = 2 with
    // an ascent of 0.125 gives 2.125 x 1440 = 3060 dots.
    painter_.drawText(QPointF(x * dpi_, (y + f.ascent) * dpi_), line);
}

void QtPrintSurface::drawLine(double x1, double y1, double x2, double y2) {
    // At 1440 dpi the pen is 1440 / 144 = 10 dots wide.
    painter_.setPen(QPen(Qt::black, dpi_ / 144.0));  // half a point
    painter_.drawLine(QPointF(x1 * dpi_, y1 * dpi_), QPointF(x2 * dpi_, y2 * dpi_));
}

void QtPrintSurface::startPage() {
    if (!printer_.newPage() && !failure_) failure_ = Failure{"The printer refused a new page."};
}

void QtPrintSurface::finish() {
    if (finished_) return;
    finished_ = true;
    // end() stands first in the condition so that it runs even when an earlier failure is already
    // held.
    if (!painter_.end() && !failure_) failure_ = Failure{"The printer could not finish the document."};
    restoreOrientation();
}

double QtPrintSurface::measure(std::string_view text, const PrintFont& font) const {
    const Face& f = face(font);
    // A line cut inside a character is measured without it, so widths grow with the bytes.
    if (!f.symbol && !IsAscii(text))
        return QFontMetricsF(f.font, painter_.device()).horizontalAdvance(shown(WithoutCutCharacter(text), false)) /
               dpi_;
    // In ASCII and Symbol texts each byte is one character, so "AB" is widths[65] + widths[66] and
    // an empty text is 0. The unsigned char keeps bytes above 127 from becoming negative indexes.
    double width = 0;
    for (unsigned char c : text) width += f.widths[c];
    return width;
}

std::size_t QtPrintSurface::endOfCharacter(std::string_view text, std::size_t at) const {
    // A Symbol character is a single byte, so a cut at any position is already between characters;
    // other fonts leave the boundary to the encoding.
    return IsSymbolFont(font().name) ? at : encoding_.shownCharacterEnd(text, at);
}

double QtPrintSurface::lineHeight(const PrintFont& font) const { return face(font).height; }

double QtPrintSurface::averageCharWidth(const PrintFont& font) const { return face(font).averageWidth; }

}  // namespace quillbox::host
