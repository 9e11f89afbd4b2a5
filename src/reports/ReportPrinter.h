#pragma once

#include "base/ByteSink.h"
#include "host/EventPump.h"
#include "host/PrintSurface.h"
#include "reports/PageFrame.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::reports {

// Prints a report text from (x, y) on: lines end in CR LF, a line wider than 6.5 in is
// broken after its last space (or after the character that made it too wide), a line
// with one tab prints its second field at print column 45, with two tabs its fields at
// columns 40 and 75; a last field that would pass the right edge is cut after the last
// character that fits and goes on at its column on the next lines. Pages break before 10.0 in; numbering starts at 1, and the last
// page ends with its footer. The pump yields after every character.
void PrintReportText(host::PrintSurface& surface, PrintState& state, std::string_view text, double y, double x,
                     std::string_view headerText, std::string_view footerText, host::EventPump& pump);

// Prints a report text as PrintReportText does, taking it piece by piece as it is made, so
// that a report of any size needs no more memory than its longest line.
class ReportTextPrinter final : public ByteSink {
public:
    ReportTextPrinter(host::PrintSurface& surface, PrintState& state, double y, double x, std::string_view headerText,
                      std::string_view footerText, host::EventPump& pump);
    void write(std::string_view bytes) override;
    // Ends the last line and prints the last page's footer.
    void finish();

private:
    void take(char c);

    host::PrintSurface& surface_;
    PrintState& state_;
    double left_;
    std::string_view headerText_;
    std::string_view footerText_;
    host::EventPump& pump_;
    std::string line_;                    // the line so far
    std::array<char, 2> last_{'\0', '\0'};  // the last two characters taken
};

// How one of the two reports is printed.
struct ReportPrintKind {
    std::string_view headerLead;  // followed by the project's title
    std::string_view extension;   // in the caption of its report screens
    bool boldFirstPage;
    bool everyScreen;             // print every matching screen, or only the first
};

// A window as printing sees it.
struct OpenWindow {
    std::string caption;
    std::string text;
    bool showsCode = false;  // a file window or the shared window: no report, whatever its caption
};

// The texts to print: those of the report screens whose caption holds the kind's
// extension (only the first unless everyScreen), in the order given.
std::vector<std::string_view> ReportTextsToPrint(const ReportPrintKind& kind, const std::vector<OpenWindow>& windows);

// The surface for the next document, or nullptr when it cannot start.
using NextDocument = std::function<host::PrintSurface*()>;

// Prints each text as a document of its own, the first after the report title and its
// rule; a later one starts at the body's first position in the font the last left.
// Stops when a document cannot start. The number of documents printed.
std::size_t PrintReports(const ReportPrintKind& kind, std::string_view projectTitle,
                         const std::vector<std::string_view>& texts, PrintState& state, const NextDocument& next,
                         host::EventPump& pump);

// Writes a report's text into the sink, piece by piece.
using ReportSource = std::function<void(ByteSink&)>;
// PrintReports over texts that are made while they print.
std::size_t PrintReportsFrom(const ReportPrintKind& kind, std::string_view projectTitle,
                             const std::vector<ReportSource>& sources, PrintState& state, const NextDocument& next,
                             host::EventPump& pump);

}  // namespace quillbox::reports
