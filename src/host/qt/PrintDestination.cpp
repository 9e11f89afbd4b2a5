/*
 * Starts a printed document on the printer or in a PDF file, and tells the user how it went. Begin
 * picks the way from the printer's output format and the list of printers, and a PDF first needs a
 * file name from the save dialog. When a start fails, the user gets a message and the caller a
 * null pointer. A document that did start carries its own failure, which tellOutcome reads once it
 * has ended.
 */
#include "host/qt/PrintDestination.h"

#include "base/NameAndVersion.h"
#include "host/pdf/PdfSurface.h"
#include "host/qt/QtPrintSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <utility>

namespace quillbox::host {

namespace {

constexpr std::string_view kNothingPrinted = "Nothing was printed: ";

// Asks Qt again at each call, so the answer can change while the program runs.
bool NoPrinter() { return QPrinterInfo::availablePrinters().isEmpty(); }

// The folder asked for when the user may write there, else the documents folder when the
// account has one, else the home folder: the name offered must be one the save dialog can
// take as it stands.
QDir PdfFolder(std::string_view asked) {
    const QFileInfo preferred(QString::fromStdString(std::string(asked)));
    if (!asked.empty() && preferred.isDir() && preferred.isWritable()) return QDir(preferred.filePath());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be a path where no folder exists yet, hence the isDir check.
    return QDir(!documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

// A document on a surface that says itself why it failed.
template <class Surface>
class SurfaceDocument final : public PrintDocument {
public:
    // Owns the surface; an empty pdfPath marks a document that went to a printer.
    SurfaceDocument(std::unique_ptr<Surface> surface, std::string pdfPath)
        : PrintDocument(std::move(pdfPath)), surface_(std::move(surface)) {}
    PrintSurface& surface() override { return *surface_; }
    const std::optional<Failure>& failure() const override { return surface_->failure(); }

private:
    std::unique_ptr<Surface> surface_;
};

// The printer's paper, turned as asked, in the sizes the Qt surface gives the page frame.
pdf::PdfDocumentInfo PaperOf(const QPrinter& printer, std::optional<Orientation> orientation) {
    // The layout is a copy, so turning it leaves the printer's own orientation alone. The full
    // rectangle ignores margins and follows the turn: Letter in landscape gives 11 by 8.5 inches
    // and 792 by 612 points.
    QPageLayout layout = printer.pageLayout();
    if (orientation) layout.setOrientation(QtOrientation(*orientation));
    const QRectF inches = layout.fullRect(QPageLayout::Inch), points = layout.fullRect(QPageLayout::Point);
    pdf::PdfDocumentInfo info;
    info.paperWidth = inches.width();
    info.paperHeight = inches.height();
    info.pagePointsWide = points.width();
    info.pagePointsHigh = points.height();
    return info;
}

}  // namespace

std::unique_ptr<PrintDocument> PrintDestination::begin(const CodeEncoding& encoding, std::string_view documentName,
                                                       std::string_view title, std::string_view folder,
                                                       std::optional<Orientation> orientation) {
    if (printer_.outputFormat() == QPrinter::PdfFormat || NoPrinter()) {
        const std::optional<std::string> chosen = dialogs_.saveFile(
            {"Print to PDF file",
             PdfFolder(folder.empty() ? lastPdfFolder_ : folder)
                 .filePath(QString::fromStdString(std::string(documentName) + ".pdf"))
                 .toStdString(),
             "pdf",
             "PDF files (*.pdf)|*.pdf",
             {}});
        // Leaving here keeps the printer's format and the last folder as they were.
        if (!chosen || chosen->empty()) {
            tell(std::string(kNothingPrinted) + (NoPrinter() ? "there is no printer, and no PDF file was named."
                                                              : "no PDF file was named."));
            return nullptr;
        }
        lastPdfFolder_ = QFileInfo(QString::fromStdString(*chosen)).absolutePath().toStdString();
        // The printer keeps this format after the document, so the next begin asks for a PDF name
        // again, even if a printer has appeared, until the format is changed elsewhere.
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(*chosen));
        return beginPdf(*chosen, encoding, title, orientation);
    }
    QtPrintSurface::Started started = QtPrintSurface::Begin(printer_, encoding, orientation);
    if (!started.surface) {
        tell(std::string(kNothingPrinted) + started.failure->message);
        return nullptr;
    }
    // The empty path keeps tellOutcome silent when the printout succeeds.
    return std::make_unique<SurfaceDocument<QtPrintSurface>>(std::move(started.surface), std::string());
}

std::unique_ptr<PrintDocument> PrintDestination::beginPdf(const std::string& path, const CodeEncoding& encoding,
                                                          std::string_view title, std::optional<Orientation> orientation) {
    pdf::PdfDocumentInfo info = PaperOf(printer_, orientation);
    info.title = title;
    info.creator = kProgramTitle;
    info.producer = NameAndVersion();
    info.encoding = encoding.name();
    auto begun = pdf::PdfSurface::Begin(path, info);
    if (const Failure* failure = std::get_if<Failure>(&begun)) {
        tell(std::string(kNothingPrinted) + failure->message);
        return nullptr;
    }
    // The path is made absolute so that the closing message names the full place of the file.
    return std::make_unique<SurfaceDocument<pdf::PdfSurface>>(std::get<std::unique_ptr<pdf::PdfSurface>>(std::move(begun)),
                                                              QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
}

void PrintDestination::tellOutcome(const PrintDocument& document) {
    // Failure is tested first because a lost PDF has a path too and would otherwise be announced
    // as printed.
    if (document.failure()) {
        tell("The printout was lost: " + document.failure()->message);
    } else if (!document.pdfPath().empty()) {
        tell("Printed to " + document.pdfPath());
    }
}

void PrintDestination::tell(const std::string& text) { dialogs_.ask({text, kProgramTitle}); }

}  // namespace quillbox::host
