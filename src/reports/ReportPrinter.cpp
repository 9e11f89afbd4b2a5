/*
 * Lays out report text on print surfaces, character by character. PrintReports wraps its texts as
 * sources for PrintReportsFrom, which sets up each document, lets the source write into a
 * ReportTextPrinter and then calls finish(). The printer gathers bytes into a line and passes it
 * to ReportPage when CR LF arrives or the line grows too wide; ReportPage breaks pages and places
 * the tabbed fields. The page number lives in the shared PrintState and starts again at 1 with
 * each printer, and the font is carried from one document to the next.
 */
#include "reports/ReportPrinter.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::reports {

namespace {

// Positions and widths here are in inches. This limit applies to the line as gathered, before its
// fields move to print columns, so printLastField has to check the right edge again.
constexpr double kLineWidthLimit = 6.5;
constexpr double kBottomLimit = 10.0;
constexpr double kTitleX = 0.5;
constexpr double kTitleY = 0.3;
constexpr double kTitleRuleY = 0.6;
constexpr double kBodyX = 1.0;
// A text that ends on the right edge fits, whatever the last bit of its measure says.
constexpr double kEdgeTolerance = 1e-9;

// The bytes of the text's longest start, cut after a whole character, that is at most `room`
// wide; at least one character, so that a piece always goes.
std::size_t FittingLength(const host::PrintSurface& surface, std::string_view text, double room) {
    // The first length that does not fit, by bisection over 1 .. size (clang 14 cannot take
    // an iota view to the ranges algorithms).
    std::size_t low = 1;
    // One past the full length stands for "all of it fits". With 5 bytes of which 3 fit, the
    // middles 3, 5 and 4 are tried, low and high meet at 4, and fits becomes 3.
    std::size_t high = text.size() + 1;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (surface.textWidth(text.substr(0, middle)) <= room + kEdgeTolerance) low = middle + 1;
        else high = middle;
    }
    // The bisection counts bytes and may stop inside a character, so the length steps back to a
    // character's end; if that leaves nothing, the first character goes whole, even when too wide.
    std::size_t fits = low - 1;
    while (fits > 0 && surface.characterEnd(text, fits) != fits) --fits;
    return fits > 0 ? fits : surface.characterEnd(text, 1);
}

// Made anew for each character taken and holding only references and views, so nothing may be kept
// in it between characters.
struct ReportPage {
    host::PrintSurface& surface;
    PrintState& state;
    double left;
    std::string_view headerText;
    std::string_view footerText;

    void makeRoomForLine() {
        // With a text height of 0.16, a line at y 9.8 ends at 9.96 and stays; one at 9.9 would end
        // at 10.06 and goes to the next page.
        if (surface.y() + surface.textHeight() > kBottomLimit) PageBreak(surface, state, headerText, footerText);
    }

    // The last field from the current x; what would pass the right edge goes on at that x on
    // the next lines.
    void printLastField(std::string_view field) {
        const double column = surface.x();
        while (column + surface.textWidth(field) > surface.rightEdge() + kEdgeTolerance) {
            const std::size_t fits = FittingLength(surface, field, surface.rightEdge() - column);
            // A single character wider than the room comes back as the whole field; leaving the
            // loop prints it below instead of cutting it to an empty rest.
            if (fits >= field.size()) break;
            surface.print(field.substr(0, fits), true);
            field.remove_prefix(fits);
            makeRoomForLine();
            // Needed after makeRoomForLine, because a page break leaves x at the page's own start
            // and not at this column.
            surface.setX(column);
        }
        surface.print(field, true);
    }

    void printLine(std::string_view line) {
        makeRoomForLine();
        // Set after the page break check, since PageBreak moves x to 1.25 while the body may start
        // elsewhere.
        surface.setX(left);
        const std::size_t t1 = line.find('\t');
        if (t1 == std::string_view::npos) {
            surface.print(line, true);
            return;
        }
        // Only the first two tabs divide the line; a further one stays in the last field.
        const std::size_t t2 = line.find('\t', t1 + 1);
        surface.print(line.substr(0, t1), false);
        if (t2 == std::string_view::npos) {
            surface.printColumn(45);
            printLastField(line.substr(t1 + 1));
            return;
        }
        surface.printColumn(40);
        surface.print(line.substr(t1 + 1, t2 - t1 - 1), false);
        surface.printColumn(75);
        printLastField(line.substr(t2 + 1));
    }
};

}  // namespace

ReportTextPrinter::ReportTextPrinter(host::PrintSurface& surface, PrintState& state, double y, double x,
                                     std::string_view headerText, std::string_view footerText, host::EventPump& pump)
    : surface_(surface), state_(state), left_(x), headerText_(headerText), footerText_(footerText), pump_(pump) {
    // Only the font's name is set here; size and weight stay as the caller left them.
    state_.pageNumber = 1;
    surface_.setFontName("Arial");
    surface_.moveTo(x, y);
}

void ReportTextPrinter::write(std::string_view bytes) {
    for (const char c : bytes) take(c);
}

void ReportTextPrinter::take(char first) {
    ReportPage page{surface_, state_, left_, headerText_, footerText_};
    std::string waiting(1, first);  // characters after a broken line's last space are taken again
    while (!waiting.empty()) {
        const char c = waiting.front();
        waiting.erase(0, 1);
        line_ += c;
        // Only the pair ends a line; a CR or LF by itself stays in the line as a character.
        if (c == '\n' && line_.ends_with(text::kCrLf)) {
            line_.resize(line_.size() - 2);
            page.printLine(line_);
            line_.clear();
        } else if (c != '\r' && c != '\n' && surface_.textWidth(line_) > kLineWidthLimit) {
            // CR and LF add no width, so only another character can make the line too wide.
            const std::size_t lastSpace = line_.rfind(' ');
            if (lastSpace != std::string::npos) {
                // Puts the start of the unfinished word back to be taken again: if the last b of
                // "aaa bbb" is too wide, "aaa " is printed and "bbb" begins the next line. A space
                // that is itself the last character puts nothing back.
                waiting.insert(0, line_, lastSpace + 1);
                line_.resize(lastSpace + 1);
            }
            page.printLine(line_);
            line_.clear();
        }
        last_ = {last_[1], c};
        pump_.yield();
    }
}

// Call once, after the last write. An unfinished line is still in line_ and is printed only by the
// CR LF added here; an empty text gets one empty line this way.
void ReportTextPrinter::finish() {
    if (last_[0] != '\r' || last_[1] != '\n') write(text::kCrLf);
    PrintPageFooter(surface_, state_.pageNumber, footerText_);
}

void PrintReportText(host::PrintSurface& surface, PrintState& state, std::string_view text, double y, double x,
                     std::string_view headerText, std::string_view footerText, host::EventPump& pump) {
    ReportTextPrinter printer(surface, state, y, x, headerText, footerText, pump);
    printer.write(text);
    printer.finish();
}

// The results are views into the windows' texts, so the windows must outlive them. The extension
// may stand anywhere in the caption, and its case must match.
std::vector<std::string_view> ReportTextsToPrint(const ReportPrintKind& kind, const std::vector<OpenWindow>& windows) {
    std::vector<std::string_view> texts;
    for (const OpenWindow& window : windows) {
        if (window.showsCode || window.caption.find(kind.extension) == std::string::npos) continue;
        texts.emplace_back(window.text);
        if (!kind.everyScreen) break;
    }
    return texts;
}

std::size_t PrintReports(const ReportPrintKind& kind, std::string_view projectTitle,
                         const std::vector<std::string_view>& texts, PrintState& state, const NextDocument& next,
                         host::EventPump& pump) {
    std::vector<ReportSource> sources;
    // Each source captures the view, not the bytes, which stay the caller's until printing ends.
    for (const std::string_view text : texts) sources.emplace_back([text](ByteSink& sink) { sink.write(text); });
    return PrintReportsFrom(kind, projectTitle, sources, state, next, pump);
}

std::size_t PrintReportsFrom(const ReportPrintKind& kind, std::string_view projectTitle,
                             const std::vector<ReportSource>& sources, PrintState& state, const NextDocument& next,
                             host::EventPump& pump) {
    const std::string headerText = std::string(kind.headerLead) + std::string(projectTitle);
    double bodyY = 0;
    host::PrintFont font;
    std::size_t printed = 0;
    for (const ReportSource& source : sources) {
        host::PrintSurface* surface = next();
        if (surface == nullptr) break;
        if (printed == 0) {
            surface->setFont({.name = "Arial", .size = 12, .bold = true});
            surface->moveTo(kTitleX, kTitleY);
            surface->print(headerText, true);
            surface->line(kTitleX, kTitleRuleY, surface->rightEdge(), kTitleRuleY);
            // Later documents have no title but start their text at this same height.
            bodyY = surface->y();
            surface->setFontSize(10);
            // Holds until the first page break, which returns to regular type.
            surface->setBold(kind.boldFirstPage);
        } else {
            surface->setFont(font);
        }
        ReportTextPrinter printer(*surface, state, bodyY, kBodyX, headerText, "", pump);
        source(printer);
        printer.finish();
        // Read after finish(), so the next document starts with whatever font the last page's
        // footer left, and before the document is ended.
        font = surface->font();
        surface->endDocument();
        ++printed;
    }
    return printed;
}

}  // namespace quillbox::reports
