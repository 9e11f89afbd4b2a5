#pragma once

#include "cli/PdfOutput.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::cli {

// Runs print on the recording surface, its trace going to out, when pdfPath is absent;
// otherwise on the PDF document that openPdf starts for pdfPath ("-": standard output)
// with settings, unless pdfPath names one of the inputs. The exit code: 0, or 1 when out could not be written, or with the
// reason on err when the PDF could not.
int PrintLayoutOrPdf(const std::optional<std::string>& pdfPath, const PdfSettings& settings,
                     const std::vector<std::string>& inputs,
                     const PdfOpener& openPdf, const std::function<void(host::PrintSurface&)>& print,
                     std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
