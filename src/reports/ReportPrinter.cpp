#include "reports/ReportPrinter.h"

#include "base/Text.h"

namespace quillbox::reports {

namespace {

constexpr double kLineWidthLimit = 6.5;
constexpr double kBottomLimit = 10.0;
constexpr double kTitleX = 0.5;
constexpr double kTitleY = 0.3;
constexpr double kTitleRuleY = 0.6;
constexpr double kBodyX = 1.0;

struct ReportPage {
    host::PrintSurface& surface;
    PrintState& state;
    double left;
    std::string_view headerText;
    std::string_view footerText;

    void printLine(std::string_view line) {
        if (surface.y() + surface.textHeight() > kBottomLimit) PageBreak(surface, state, headerText, footerText);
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
            surface.print(line.substr(t1 + 1), true);
            return;
        }
        surface.printColumn(40);
        surface.print(line.substr(t1 + 1, t2 - t1 - 1), false);
        surface.printColumn(75);
        surface.print(line.substr(t2 + 1), true);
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
