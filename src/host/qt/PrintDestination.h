#pragma once

#include "base/Failure.h"
#include "host/Dialogs.h"
#include "host/PrintSurface.h"
#include "host/qtkit/CodeEncoding.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QPrinter;

namespace quillbox::host {

// A document being printed: on the printer, or into a PDF file.
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    virtual PrintSurface& surface() = 0;
    // After the document ended: why it did not come out whole, if it did not.
    virtual const std::optional<Failure>& failure() const = 0;
    // The PDF file written, empty for a printer.
    const std::string& pdfPath() const { return pdfPath_; }

protected:
    explicit PrintDocument(std::string pdfPath) : pdfPath_(std::move(pdfPath)) {}

private:
    std::string pdfPath_;
};

// Where the program's printed documents go: the printer chosen under "Printer setup..."
// (the default printer at first), or a PDF file when the machine has no printer or
// printing to a file was chosen there. The user names each PDF file, which our own PDF
// writer makes on the printer's paper, with an outline and links where the document has them.
class PrintDestination {
public:
    PrintDestination(QPrinter& printer, Dialogs& dialogs) : printer_(printer), dialogs_(dialogs) {}

    // Starts a document, its texts in the encoding, on paper turned as asked; a PDF is
    // offered as documentName.pdf in folder (with none given, the one the last PDF went to)
    // when the user may write there, else in the documents folder (the home folder when
    // there is none), and takes the title. Nothing
    // when it cannot start (the user has been told why).
    std::unique_ptr<PrintDocument> begin(const CodeEncoding& encoding, std::string_view documentName,
                                         std::string_view title, std::string_view folder = {},
                                         std::optional<Orientation> orientation = std::nullopt);
    // After the document ended: says where a PDF went, or why the document was lost.
    void tellOutcome(const PrintDocument& document);

private:
    std::unique_ptr<PrintDocument> beginPdf(const std::string& path, const CodeEncoding& encoding, std::string_view title,
                                            std::optional<Orientation> orientation);
    void tell(const std::string& text);

    QPrinter& printer_;
    Dialogs& dialogs_;
    std::string lastPdfFolder_;
};

}  // namespace quillbox::host
