/*
 * Provides PDF output through the program's own PDF surface, without Qt. The opener turns the
 * settings into document info, begins a surface for the path, and wraps it in a document that owns
 * it, or passes on the failure.
 */
#include "cli/PdfOutput.h"

#include "base/NameAndVersion.h"
#include "host/pdf/PdfSurface.h"

#include <utility>

namespace quillbox::cli {

namespace {

class PdfFileDocument final : public PdfDocument {
public:
    // The surface must not be null, as both methods below use it unchecked; the opener passes only
    // one that has begun.
    explicit PdfFileDocument(std::unique_ptr<host::pdf::PdfSurface> surface) : surface_(std::move(surface)) {}
    host::PrintSurface& surface() override { return *surface_; }
    std::optional<Failure> failure() const override { return surface_->failure(); }

private:
    std::unique_ptr<host::pdf::PdfSurface> surface_;
};

host::pdf::PdfDocumentInfo DocumentInfo(const PdfSettings& settings) {
    host::pdf::PdfDocumentInfo info;
    info.title = settings.title;
    info.creator = kProgramTitle;
    info.producer = NameAndVersion();
    info.encoding = settings.encoding;
    // The sizes the Qt surface gives the page frame: A4 is 8.27 by 11.69 inches, 595 by 842 points.
    if (settings.paper == Paper::A4) {
        // Letter keeps the defaults of PdfDocumentInfo. At 72 points an inch, 8.27 inches is
        // 595.44 points, held as 595.
        info.paperWidth = 8.27;
        info.paperHeight = 11.69;
        info.pagePointsWide = 595;
        info.pagePointsHigh = 842;
    }
    // Done after the paper is chosen, so it turns either size: A4 becomes 11.69 by 8.27 inches and
    // 842 by 595 points.
    if (settings.orientation == host::Orientation::Landscape) {
        std::swap(info.paperWidth, info.paperHeight);
        std::swap(info.pagePointsWide, info.pagePointsHigh);
    }
    return info;
}

}  // namespace

PdfOpener PdfOutput() {
    return [](const std::string& path, const PdfSettings& settings) -> std::variant<std::unique_ptr<PdfDocument>, Failure> {
        auto begun = host::pdf::PdfSurface::Begin(path, DocumentInfo(settings));
        if (Failure* failure = std::get_if<Failure>(&begun)) return *failure;
        return std::make_unique<PdfFileDocument>(std::get<std::unique_ptr<host::pdf::PdfSurface>>(std::move(begun)));
    };
}

}  // namespace quillbox::cli
