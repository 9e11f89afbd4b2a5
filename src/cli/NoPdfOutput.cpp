#include "cli/PdfOutput.h"

namespace quillbox::cli {

// This quillbox-cli was built without Qt, which paints the PDF files.
PdfOpener PdfOutput() {
    return [](const std::string&, const PdfSettings&) -> std::variant<std::unique_ptr<PdfDocument>, Failure> {
        return Failure{"this quillbox-cli was built without Qt and prints no PDF files; --layout works"};
    };
}

site::MetafileDrawer MetafileDrawing() { return {}; }

}  // namespace quillbox::cli
