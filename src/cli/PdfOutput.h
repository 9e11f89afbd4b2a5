#pragma once

#include "base/Failure.h"
#include "host/PrintSurface.h"
#include "site/SitePictures.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace quillbox::cli {

// A PDF file being printed.
class PdfDocument {
public:
    virtual ~PdfDocument() = default;
    virtual host::PrintSurface& surface() = 0;
    // After the document ended: why the file did not come out whole, if it did not.
    virtual std::optional<Failure> failure() const = 0;
};
// The paper sizes a PDF is printed on.
enum class Paper { Letter, A4 };

// What a PDF document is made with: its Title, its pages' size and how they lie, and the
// encoding its code is read in when it is not UTF-8 (as the desktop program's Encoding
// setting does). The layout's recording surface takes the orientation too.
struct PdfSettings {
    std::string title;
    Paper paper = Paper::Letter;
    std::string encoding = "Windows-1252";
    host::Orientation orientation = host::Orientation::Portrait;
};

// The document for a path, or why it cannot start.
using PdfOpener = std::function<std::variant<std::unique_ptr<PdfDocument>, Failure>(const std::string& path,
                                                                                    const PdfSettings& settings)>;
// The PDF output: our own writer (host/pdf).
PdfOpener PdfOutput();

// Draws a metafile to a PNG file's bytes with Qt's module (loaded by the first metafile);
// without it, or in a build without Qt, it draws nothing and the site keeps the metafile.
site::MetafileDrawer MetafileDrawing();

}  // namespace quillbox::cli
