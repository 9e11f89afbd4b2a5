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
                std::size_t crLf, double widest) {
    if (!(surface.textWidth(line) > widest)) return {line.size(), crLf + 2, true};
    std::size_t low = prefixLength + 1;
    std::size_t high = line.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (surface.textWidth(line.substr(0, middle)) > widest) high = middle;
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
                    std::string_view rest, double widest) {
    for (std::size_t window = kFirstWindow;; window *= 2) {
        line.resize(prefixLength);
        line.append(rest.substr(0, window));
        if (window >= rest.size()) return;
        if (surface.textWidth(std::string_view(line).substr(0, line.size() - kLongestCharacter)) > widest) return;
    }
}

constexpr std::string_view kMonospaceFont = "Liberation Mono";

std::string_view CodeFont(const ListingPage& page) {
    return page.code && page.monospace ? kMonospaceFont : std::string_view("Arial");
}

// The width of the line-number column before the code, a gap of two blanks included.
double NumberColumn(const ListingPage& page) {
    if (!page.code || !page.lineNumbers || page.numberDigits <= 0) return 0;
    return page.surface.textWidth(std::string(static_cast<std::size_t>(page.numberDigits), '0') + "  ");
}

void PrintLineNumber(ListingPage& page, std::uint32_t number, double x) {
    host::PrintSurface& surface = page.surface;
    const std::string digits = std::to_string(number);
    const std::string widest(static_cast<std::size_t>(page.numberDigits), '0');
    surface.setX(x + surface.textWidth(widest) - surface.textWidth(digits));
    surface.print(digits, false);
}

// A piece of code with its keywords bold and its remarks italic. A piece that goes on
// from a piece ending in a remark is all remark.
void PrintStyledCode(ListingPage& page, std::string_view piece, bool continued, bool endsLine) {
    using syntax::TokenKind;
    host::PrintSurface& surface = page.surface;
    const auto state = continued ? (page.pieceEndedInComment ? syntax::LineState::ContinuedComment
                                                              : syntax::LineState::Code)
                                 : page.codeState;
    const syntax::TokenizedLine tokens = syntax::TokenizeLine(piece, state);
    std::size_t at = 0;
    for (const syntax::Token& token : tokens.tokens) {
        if (token.kind != TokenKind::Keyword && token.kind != TokenKind::Comment) continue;
        if (token.begin > at) surface.print(piece.substr(at, token.begin - at), false);
        surface.setBold(token.kind == TokenKind::Keyword);
        surface.setItalic(token.kind == TokenKind::Comment);
        surface.print(piece.substr(token.begin, token.end - token.begin), false);
        surface.setBold(false);
        surface.setItalic(false);
        at = token.end;
    }
    surface.print(piece.substr(at), true);
    page.pieceEndedInComment = !tokens.tokens.empty() && tokens.tokens.back().kind == TokenKind::Comment;
    if (endsLine) page.codeState = tokens.next;
}

}  // namespace

void StartBlock(ListingPage& page, double y, double x) {
    page.surface.setFontName(CodeFont(page));
    page.surface.moveTo(x, y);
}

void PrintBlockLine(ListingPage& page, std::string_view line, double x, bool endsLine) {
    host::PrintSurface& surface = page.surface;
    surface.setX(x);
    const bool continued = line.starts_with(kContinuationPrefix);
    const bool styled = page.code && page.syntaxStyles;
    const std::size_t apostrophe = line.find('\'');
    if (!styled && apostrophe != std::string_view::npos && page.remarksItalic) {
        surface.print(line.substr(0, apostrophe), false);
        surface.setItalic(true);
        surface.print(line.substr(apostrophe), true);
        surface.setItalic(false);
        return;
    }
    if (continued) {
        surface.setFontName("Symbol");
        surface.print(" \xDE ", false);
        surface.setFontName(CodeFont(page));
        line.remove_prefix(kContinuationPrefix.size());
    }
    if (styled) PrintStyledCode(page, line, continued, endsLine);
    else surface.print(line, true);
}

void PrintTextBlock(ListingPage& page, std::string_view text, double y, double x) {
    if (!page.printing()) return;
    std::string storage;
    text = text::EndingWithCrLf(text, storage);
    StartBlock(page, y, x);
    const double numbers = NumberColumn(page);
    const double widest = kWidestLine - numbers;
    std::string line;
    bool continued = false;
    std::size_t crLf = 0;
    std::uint32_t sourceLine = 0;
    page.codeState = syntax::LineState::Code;
    for (std::size_t p = 0; p < text.size();) {
        if (!page.printing()) return;
        if (!continued) crLf = FindCrLf(text, p);
        line.assign(continued ? kContinuationPrefix : std::string_view{});
        const std::size_t prefixLength = line.size();
        TakeLineWindow(page.surface, line, prefixLength, text.substr(p, crLf - p), widest);
        const LineCut cut = CutLine(page.surface, p, line, prefixLength, crLf, widest);
        page.makeRoomForLine();
        if (numbers > 0 && !continued) PrintLineNumber(page, page.code->fileLine(sourceLine), x);
        PrintBlockLine(page, std::string_view(line).substr(0, cut.length), x + numbers, cut.ended);
        if (cut.ended) ++sourceLine;
        continued = !cut.ended;
        p = cut.next;
        page.pump.yield();
    }
}

}  // namespace quillbox::printing
