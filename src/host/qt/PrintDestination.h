#pragma once

#include "host/Dialogs.h"
#include "host/qt/QtPrintSurface.h"

#include <memory>
#include <optional>
#include <string_view>

class QPrinter;

namespace quillbox::host {

// Where the program's printed documents go: the printer chosen under "Printer setup..."
// (the default printer at first), or a PDF file when the machine has no printer or
// printing to a file was chosen there. The user names each PDF file.
class PrintDestination {
public:
    PrintDestination(QPrinter& printer, Dialogs& dialogs) : printer_(printer), dialogs_(dialogs) {}

    // Starts a document, its texts in the encoding, on paper turned as asked; a PDF is
    // offered as documentName.pdf in folder when the user may write there, else in the
    // documents folder (the home folder when there is none). Nothing when it cannot start
    // (the user has been told why).
    std::unique_ptr<QtPrintSurface> begin(const CodeEncoding& encoding, std::string_view documentName,
                                          std::string_view folder = {},
                                          std::optional<Orientation> orientation = std::nullopt);
    // After the document ended: says where a PDF went, or why the document was lost.
    void tellOutcome(const QtPrintSurface& document);

private:
    void tell(const std::string& text);

    QPrinter& printer_;
    Dialogs& dialogs_;
};

}  // namespace quillbox::host
