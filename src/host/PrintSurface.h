#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillbox::host {

struct PrintFont {
    std::string name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The page frame's right edge lies this far inside the paper's right edge.
inline constexpr double kFrameRightMargin = 0.5;

// In the font "Symbol" texts are Windows-1252 and this byte is the double arrow (U+21D2),
// drawn from the first of these fonts that has it.
inline constexpr unsigned char kSymbolArrow = 222;
inline constexpr char32_t kDoubleArrow = 0x21D2;
inline constexpr const char* kArrowFamilies[] = {"Symbol", "DejaVu Sans", "Liberation Sans", "FreeSerif",
                                                  "Noto Sans Symbols"};

// How a document's paper lies: upright, or turned a quarter (wider than high).
enum class Orientation { Portrait, Landscape };

// A page printer measured in inches from the top-left corner of the paper.
// It keeps the current position and font; an implementation draws and measures.
// Texts are bytes (Latin-1 code points); the implementation decides how to show them.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    void moveTo(double x, double y) { x_ = x, y_ = y; }

    const PrintFont& font() const { return font_; }
    void setFont(const PrintFont& font) { font_ = font; }
    void setFontName(std::string_view name) { font_.name = name; }
    void setFontSize(double size) { font_.size = size; }
    void setBold(bool on) { font_.bold = on; }
    void setItalic(bool on) { font_.italic = on; }
    void setUnderline(bool on) { font_.underline = on; }

    // Draws the text with its top at (x, y). Ending the line puts x at 0 and moves y down
    // by the text height; otherwise x moves right by the text width.
    void print(std::string_view text, bool endLine);
    // Moves x to (n - 1) average character widths, on the next line when x is past it.
    void printColumn(int n);
    // Draws a line and leaves the position at its end.
    void line(double x1, double y1, double x2, double y2);
    // Starts a new page with the position at (0, 0).
    void newPage();
    void endDocument();

    // Width of a line of text in the current font; CR and LF have no width.
    double textWidth(std::string_view text) const { return measure(text, font_); }
    double textHeight() const { return lineHeight(font_); }
    // The paper width less kFrameRightMargin: where rules and right-aligned texts end.
    virtual double rightEdge() const = 0;
    virtual double paperHeight() const = 0;
    // Where a line cut before byte `at` of the text should go so that no character of
    // several bytes is split: `at`, or the end of the character it falls inside.
    std::size_t characterEnd(std::string_view text, std::size_t at) const { return endOfCharacter(text, at); }

    // A reader's ways through the document, on a surface that has them (a PDF file): an
    // outline entry that opens the current page at height y, under the last entry of the
    // level above; a box of the current page that opens the top of page `page` (counted
    // from 1 as the pages were started).
    virtual void addBookmark(int /*level*/, std::string_view /*title*/, double /*y*/) {}
    virtual void addPageLink(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, std::int64_t /*page*/) {}

protected:
    virtual void drawText(double x, double y, const PrintFont& font, std::string_view text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void startPage() = 0;
    virtual void finish() = 0;
    virtual double measure(std::string_view text, const PrintFont& font) const = 0;
    virtual double lineHeight(const PrintFont& font) const = 0;
    virtual double averageCharWidth(const PrintFont& font) const = 0;
    // Every byte a character, unless the implementation shows texts otherwise.
    virtual std::size_t endOfCharacter(std::string_view, std::size_t at) const { return at; }

private:
    friend class TwoUpSurface;  // draws and measures through the surface it wraps

    double x_ = 0;
    double y_ = 0;
    PrintFont font_;
};

}  // namespace quillbox::host
