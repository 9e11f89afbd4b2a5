#include "host/qt/PrintDestination.h"

#include "base/NameAndVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace quillbox::host {

namespace {

constexpr std::string_view kNothingPrinted = "Nothing was printed: ";

bool NoPrinter() { return QPrinterInfo::availablePrinters().isEmpty(); }

// The folder asked for when the user may write there, else the documents folder when the
// account has one, else the home folder: the name offered must be one the save dialog can
// take as it stands.
QDir PdfFolder(std::string_view asked) {
    const QFileInfo preferred(QString::fromStdString(std::string(asked)));
    if (!asked.empty() && preferred.isDir() && preferred.isWritable()) return QDir(preferred.filePath());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(!documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

}  // namespace

std::unique_ptr<QtPrintSurface> PrintDestination::begin(const CodeEncoding& encoding, std::string_view documentName,
                                                        std::string_view folder, std::optional<Orientation> orientation) {
    if (printer_.outputFormat() == QPrinter::PdfFormat || NoPrinter()) {
        const std::optional<std::string> chosen = dialogs_.saveFile(
            {"Print to PDF file",
             PdfFolder(folder).filePath(QString::fromStdString(std::string(documentName) + ".pdf")).toStdString(), "pdf",
             "PDF files (*.pdf)|*.pdf"});
        if (!chosen || chosen->empty()) {
            tell(std::string(kNothingPrinted) + (NoPrinter() ? "there is no printer, and no PDF file was named."
                                                              : "no PDF file was named."));
            return nullptr;
        }
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(*chosen));
    }
    QtPrintSurface::Started started = QtPrintSurface::Begin(printer_, encoding, orientation);
    if (!started.surface) tell(std::string(kNothingPrinted) + started.failure->message);
    return std::move(started.surface);
}

void PrintDestination::tellOutcome(const QtPrintSurface& document) {
    if (document.failure()) {
        tell("The printout was lost: " + document.failure()->message);
    } else if (!document.pdfPath().empty()) {
        tell("Printed to " + document.pdfPath());
    }
}

void PrintDestination::tell(const std::string& text) { dialogs_.ask({text, kProgramTitle}); }

}  // namespace quillbox::host
