#include "cli/PrintLayoutOrPdf.h"

#include "cli/FinishOutput.h"
#include "host/RecordingSurface.h"
#include "host/local/SafeFile.h"

#include <ostream>

namespace quillbox::cli {

int PrintLayoutOrPdf(const std::optional<std::string>& pdfPath, const std::vector<std::string>& inputs,
                     const PdfOpener& openPdf, const std::function<void(host::PrintSurface&)>& print,
                     std::ostream& out, std::ostream& err) {
    if (!pdfPath) {
        host::RecordingSurface layout(out);
        print(layout);
        return FinishOutput(out, err, 0);
    }
    if (const std::optional<Failure> refused = host::OutputOverInput(*pdfPath, inputs)) {
        err << refused->message << '\n';
        return 1;
    }
    auto opened = openPdf(*pdfPath);
    if (const Failure* failure = std::get_if<Failure>(&opened)) {
        err << failure->message << '\n';
        return 1;
    }
    PdfDocument& pdf = *std::get<std::unique_ptr<PdfDocument>>(opened);
    print(pdf.surface());
    if (const std::optional<Failure> failure = pdf.failure()) {
        err << failure->message << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quillbox::cli
