#pragma once

#include "cli/PdfOutput.h"
#include "printing/PrintOptions.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

// The operands of listing: PATH... (-o FILE.pdf | --layout), the print options, --paper
// and --encoding.
struct ListingCommandOptions {
    std::vector<std::string> paths;
    std::optional<std::string> pdf;  // the layout trace on standard output when absent
    printing::PrintOptions options;
    std::vector<std::string> selectedFiles;  // with options.selectedPrint
    Paper paper = Paper::Letter;             // --paper, else the system's
    std::string encoding;                    // --encoding, else the desktop program's
};

// The options, or the reason they are wrong.
std::variant<ListingCommandOptions, std::string> ParseListingOptions(const std::vector<std::string>& operands);

// Opens the paths as dump does and prints the listing into the PDF or, as the recording
// surface traces it, to out. Nothing is printed when a path cannot be read (1).
int RunListing(const ListingCommandOptions& options, const PdfOpener& openPdf, std::ostream& out, std::ostream& err);

}  // namespace quillbox::cli
