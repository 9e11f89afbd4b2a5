#include "reports/ReportPrinter.h"

#include "base/Text.h"

#include <algorithm>
#include <ranges>

namespace quillbox::reports {

namespace {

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
    const auto lengths = std::views::iota(std::size_t{1}, text.size() + 1);
    std::size_t fits = *std::ranges::partition_point(
                           lengths, [&](std::size_t n) { return surface.textWidth(text.substr(0, n)) <= room + kEdgeTolerance; }) -
                       1;
    while (fits > 0 && surface.characterEnd(text, fits) != fits) --fits;
    return fits > 0 ? fits : surface.characterEnd(text, 1);
}

struct ReportPage {
    host::PrintSurface& surface;
    PrintState& state;
    double left;
    std::string_view headerText;
    std::string_view footerText;

    void makeRoomForLine() {
        if (surface.y() + surface.textHeight() > kBottomLimit) PageBreak(surface, state, headerText, footerText);
    }

    // The last field from the current x; what would pass the right edge goes on at that x on
    // the next lines.
    void printLastField(std::string_view field) {
        const double column = surface.x();
        while (column + surface.textWidth(field) > surface.rightEdge() + kEdgeTolerance) {
            const std::size_t fits = FittingLength(surface, field, surface.rightEdge() - column);
            if (fits >= field.size()) break;
            surface.print(field.substr(0, fits), true);
            field.remove_prefix(fits);
            makeRoomForLine();
            surface.setX(column);
        }
        surface.print(field, true);
    }

    void printLine(std::string_view line) {
        makeRoomForLine();
        surface.setX(left);
        const std::size_t t1 = line.find('\t');
        if (t1 == std::string_view::npos) {
            surface.print(line, true);
            return;
        }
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

void PrintReportText(host::PrintSurface& surface, PrintState& state, std::string_view text, double y, double x,
                     std::string_view headerText, std::string_view footerText, host::EventPump& pump) {
    state.pageNumber = 1;
    std::string owned;
    text = text::EndingWithCrLf(text, owned);
    surface.setFontName("Arial");
    surface.moveTo(x, y);
    ReportPage page{surface, state, x, headerText, footerText};
    std::string buffer;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        buffer += c;
        if (c == '\n' && buffer.ends_with(text::kCrLf)) {
            buffer.resize(buffer.size() - 2);
            page.printLine(buffer);
            buffer.clear();
        } else if (c != '\r' && c != '\n' && surface.textWidth(buffer) > kLineWidthLimit) {
            // CR and LF add no width, so only another character can make the line too wide.
            const std::size_t lastSpace = buffer.rfind(' ');
            if (lastSpace != std::string::npos) {
                i -= buffer.size() - 1 - lastSpace;  // the characters after the space start the next line
                buffer.resize(lastSpace + 1);
            }
            page.printLine(buffer);
            buffer.clear();
        }
        pump.yield();
    }
    PrintPageFooter(surface, state.pageNumber, footerText);
}

std::vector<std::string_view> ReportTextsToPrint(const ReportPrintKind& kind, const std::vector<OpenWindow>& windows) {
    std::vector<std::string_view> texts;
    for (const OpenWindow& window : windows) {
        if (window.caption.find(kind.extension) == std::string::npos) continue;
        texts.emplace_back(window.text);
        if (!kind.everyScreen) break;
    }
    return texts;
}

std::size_t PrintReports(const ReportPrintKind& kind, std::string_view projectTitle,
                         const std::vector<std::string_view>& texts, PrintState& state, const NextDocument& next,
                         host::EventPump& pump) {
    const std::string headerText = std::string(kind.headerLead) + std::string(projectTitle);
    double bodyY = 0;
    host::PrintFont font;
    std::size_t printed = 0;
    for (const std::string_view text : texts) {
        host::PrintSurface* surface = next();
        if (surface == nullptr) break;
        if (printed == 0) {
            surface->setFont({.name = "Arial", .size = 12, .bold = true});
            surface->moveTo(kTitleX, kTitleY);
            surface->print(headerText, true);
            surface->line(kTitleX, kTitleRuleY, surface->rightEdge(), kTitleRuleY);
            bodyY = surface->y();
            surface->setFontSize(10);
            surface->setBold(kind.boldFirstPage);
        } else {
            surface->setFont(font);
        }
        PrintReportText(*surface, state, text, bodyY, kBodyX, headerText, "", pump);
        font = surface->font();
        surface->endDocument();
        ++printed;
    }
    return printed;
}

}  // namespace quillbox::reports
