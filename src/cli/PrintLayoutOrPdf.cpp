/*
 * Runs one print callback against one of three targets: a recording surface that writes to out, a
 * temporary PDF copied to out, or a PDF at the given path. Both PDF routes go through PrintPdf,
 * which opens the document, prints, then asks it for a failure. Reasons for failing go to err,
 * with exit code 1.
 */
#include "cli/PrintLayoutOrPdf.h"

#include "cli/CommandLine.h"
#include "cli/FinishOutput.h"
#include "host/RecordingSurface.h"
#include "host/local/RemovedOnInterrupt.h"
#include "host/local/SafeFile.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace quillbox::cli {

namespace {

int PrintPdf(const std::string& path, const PdfSettings& settings, const PdfOpener& openPdf,
             const std::function<void(host::PrintSurface&)>& print, std::ostream& err) {
    auto opened = openPdf(path, settings);
    if (const Failure* failure = std::get_if<Failure>(&opened)) {
        err << failure->message << '\n';
        return 1;
    }
    PdfDocument& pdf = *std::get<std::unique_ptr<PdfDocument>>(opened);
    print(pdf.surface());
    // Asked only after print has returned, since the answer concerns the finished file.
    if (const std::optional<Failure> failure = pdf.failure()) {
        err << failure->message << '\n';
        return 1;
    }
    return 0;
}

// A PDF for standard output is written into a temporary file first (the PDF writer needs
// a file it can seek in), then copied out and removed (also when interrupted).
int PrintPdfToStream(const PdfSettings& settings, const PdfOpener& openPdf, const std::function<void(host::PrintSurface&)>& print,
                     std::ostream& out, std::ostream& err) {
    std::string name = (std::filesystem::temp_directory_path() / "quillbox-cli-XXXXXX.pdf").string();
    // The 4 is the length of ".pdf", which is kept; mkstemps replaces the XXXXXX inside name
    // itself, so name is the real file from here on.
    const int descriptor = ::mkstemps(name.data(), 4);
    if (descriptor < 0) {
        err << "quillbox-cli: no temporary file for the PDF could be made\n";
        return 1;
    }
    ::close(descriptor);
    const host::RemovedOnInterrupt removed(name, host::RemovedOnInterrupt::Kind::File);
    // PrintPdf destroys the document before it returns, so the file is read back below only once
    // its writer is gone.
    int code = PrintPdf(name, settings, openPdf, print, err);
    if (code == 0) {
        std::ifstream pdf(name, std::ios::binary);
        out << pdf.rdbuf();
        code = FinishOutput(out, err, 0);
    }
    std::error_code ignored;
    // Reached after a failed print too; an error in removing the file does not change the exit
    // code.
    std::filesystem::remove(name, ignored);
    return code;
}

}  // namespace

int PrintLayoutOrPdf(const std::optional<std::string>& pdfPath, const PdfSettings& settings,
                     const std::vector<std::string>& inputs,
                     const PdfOpener& openPdf, const std::function<void(host::PrintSurface&)>& print,
                     std::ostream& out, std::ostream& err) {
    if (!pdfPath) {
        host::RecordingSurface layout(out, settings.orientation);
        print(layout);
        return FinishOutput(out, err, 0);
    }
    if (*pdfPath == kStandardOutput) return PrintPdfToStream(settings, openPdf, print, out, err);
    // Tested before openPdf is called, so that a path naming an input is refused while that input
    // is still untouched.
    if (const std::optional<Failure> refused = host::OutputOverInput(*pdfPath, inputs)) {
        err << refused->message << '\n';
        return 1;
    }
    return PrintPdf(*pdfPath, settings, openPdf, print, err);
}

}  // namespace quillbox::cli
