#include "printing/TextBlock.h"

#include "base/Text.h"

namespace quillbox::printing {

namespace {

// Where the line starting at `from` is cut, and where the next one starts.
struct LineCut {
    std::size_t length = 0;  // of the line, prefix included
    std::size_t next = 0;    // text position of the next line
    bool ended = false;      // the line ended at its CR LF
};

// Adding characters never makes a line narrower and CR and LF have no width, so the first
// too wide length of the line is found by halving instead of measuring after every
// character, and a line whose whole text fits needs one measure.
LineCut CutLine(const host::PrintSurface& surface, std::size_t from, std::string_view line, std::size_t prefixLength,
                std::size_t crLf) {
    if (!(surface.textWidth(line) > kWidestLine)) return {line.size(), crLf + 2, true};
    std::size_t low = prefixLength + 1;
    std::size_t high = line.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (surface.textWidth(line.substr(0, middle)) > kWidestLine) high = middle;
        else low = middle + 1;
    }
    const std::size_t tooWide = surface.characterEnd(line, low);  // bytes; the last character made the line too wide
    const std::size_t afterIt = from + (tooWide - prefixLength);  // text position after that character
    if (line[tooWide - 1] == ' ') return {tooWide, afterIt, false};
    const std::size_t blank = line.substr(0, tooWide).rfind(' ');
    if (blank != std::string_view::npos && blank + 1 >= 4) return {blank + 1, from + (blank - prefixLength) + 1, false};
    return {tooWide, afterIt, false};
}

std::size_t FindCrLf(std::string_view text, std::size_t from) {
    const std::size_t found = text.find("\r\n", from);
    return found == std::string_view::npos ? text.size() : found;
}

// A line of megabytes is looked at a window at a time, so that each printed piece of it costs
// what a short line costs: the window doubles until it holds the rest of the line or is too
// wide without its last bytes (so the cut never falls in a character the window splits).
constexpr std::size_t kFirstWindow = 512;
constexpr std::size_t kLongestCharacter = 4;

void TakeLineWindow(const host::PrintSurface& surface, std::string& line, std::size_t prefixLength,
                    std::string_view rest) {
    for (std::size_t window = kFirstWindow;; window *= 2) {
        line.resize(prefixLength);
        line.append(rest.substr(0, window));
        if (window >= rest.size()) return;
        if (surface.textWidth(std::string_view(line).substr(0, line.size() - kLongestCharacter)) > kWidestLine) return;
    }
}

}  // namespace

void StartBlock(host::PrintSurface& surface, double y, double x) {
    surface.setFontName("Arial");
    surface.moveTo(x, y);
}

void PrintBlockLine(ListingPage& page, std::string_view line, double x) {
    host::PrintSurface& surface = page.surface;
    surface.setX(x);
    const std::size_t apostrophe = line.find('\'');
    if (apostrophe != std::string_view::npos && page.remarksItalic) {
        surface.print(line.substr(0, apostrophe), false);
        surface.setItalic(true);
        surface.print(line.substr(apostrophe), true);
        surface.setItalic(false);
    } else if (line.starts_with(kContinuationPrefix)) {
        surface.setFontName("Symbol");
        surface.print(" \xDE ", false);
        surface.setFontName("Arial");
        surface.print(line.substr(kContinuationPrefix.size()), true);
    } else {
        surface.print(line, true);
    }
}

void PrintTextBlock(ListingPage& page, std::string_view text, double y, double x) {
    if (!page.printing()) return;
    std::string storage;
    text = text::EndingWithCrLf(text, storage);
    StartBlock(page.surface, y, x);
    std::string line;
    bool continued = false;
    std::size_t crLf = 0;
    for (std::size_t p = 0; p < text.size();) {
        if (!page.printing()) return;
        if (!continued) crLf = FindCrLf(text, p);
        line.assign(continued ? kContinuationPrefix : std::string_view{});
        const std::size_t prefixLength = line.size();
        TakeLineWindow(page.surface, line, prefixLength, text.substr(p, crLf - p));
        const LineCut cut = CutLine(page.surface, p, line, prefixLength, crLf);
        page.makeRoomForLine();
        PrintBlockLine(page, std::string_view(line).substr(0, cut.length), x);
        continued = !cut.ended;
        p = cut.next;
        page.pump.yield();
    }
}

}  // namespace quillbox::printing
