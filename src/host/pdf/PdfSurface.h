#pragma once

#include "base/Failure.h"
#include "host/PrintSurface.h"
#include "host/local/SafeFile.h"
#include "host/pdf/EmbeddedFonts.h"
#include "host/pdf/FontFinder.h"
#include "host/pdf/PdfWriter.h"
#include "host/pdf/ShownText.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

namespace quillbox::host::pdf {

struct PdfDocumentInfo {
    std::string title;  // bytes, read as the windows show code
    std::string creator;
    double paperWidth = 8.5, paperHeight = 11;  // inches, as the page frame measures
    double pagePointsWide = 612, pagePointsHigh = 792;
    std::string encoding = "Windows-1252";
};

// A print surface that writes a PDF file of its own making, page by page, through SafeFile
// (the file takes the name only when the document ends complete and on disk). It measures
// as the Qt surface does at 1440 dpi: every font's advances in 64ths of a dot, rounded
// down, so lines break where they break on a printer. Texts are shown as the windows show
// code (ShownText); in the font "Symbol" they are Windows-1252 with byte 222 the double
// arrow. Each text is one text operator per font it needs (a character the face lacks
// comes from a font that has it), each font embedded once as a subset.
class PdfSurface final : public PrintSurface {
public:
    // The surface writing into path, or why it cannot start.
    static std::variant<std::unique_ptr<PdfSurface>, Failure> Begin(const std::string& path, const PdfDocumentInfo& info);
    ~PdfSurface() override;

    double rightEdge() const override { return info_.paperWidth - kFrameRightMargin; }
    double paperHeight() const override { return info_.paperHeight; }
    void addBookmark(int level, std::string_view title, double y) override;
    void addPageLink(double x1, double y1, double x2, double y2, std::int64_t page) override;
    // Why the document did not come out whole, if it did not (after endDocument).
    const std::optional<Failure>& failure() const { return failure_; }

protected:
    void drawText(double x, double y, const PrintFont& font, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void startPage() override;
    void finish() override;
    double measure(std::string_view text, const PrintFont& font) const override;
    double lineHeight(const PrintFont& font) const override { return face(font).height; }
    double averageCharWidth(const PrintFont& font) const override { return face(font).averageWidth; }
    std::size_t endOfCharacter(std::string_view text, std::size_t at) const override;

private:
    // A glyph as drawn: its font (null for a character not drawn) and advance in 64ths of a dot.
    struct Glyph {
        const FontFile* file = nullptr;
        std::uint32_t glyph = 0;
        std::int64_t advance = 0;
        char32_t character = 0;
    };
    struct Face {
        const FontFile* file = nullptr;
        std::string family;
        bool bold = false, italic = false, symbol = false;
        double dots = 0;  // the size in dots
        std::array<Glyph, 256> bytes{};  // ASCII in every face, every byte in "Symbol"
        std::array<double, 256> widths{};  // the same in inches
        std::unordered_map<char32_t, Glyph> others;
        double height = 0, ascent = 0, averageWidth = 0, underline = 0, underlineThickness = 0;
    };

    struct Bookmark {
        int level;
        std::u32string title;
        int page;  // its page object
        double top;  // in points from the page's foot
    };

    std::string pointsX(double x) const;
    std::string pointsY(double y) const;
    void writeOutline(int root);
    PdfSurface(const std::string& path, const PdfDocumentInfo& info, ShownText shown);
    Face& face(const PrintFont& font) const;
    Face makeFace(const PrintFont& font) const;
    Glyph glyphOf(Face& face, char32_t character) const;
    // The glyphs a text shows: CR and LF none, a tab a space.
    void shownGlyphs(Face& face, std::string_view text, std::vector<Glyph>& glyphs) const;
    void beginPage();
    void endPage();
    void endText();
    void writeRun(const Glyph* first, const Glyph* last, double x, double baseline, double size);

    PdfDocumentInfo info_;
    ShownText shown_;
    SafeFile file_;
    PdfWriter writer_;
    mutable FontFinder fonts_;
    EmbeddedFonts embedded_;
    mutable std::map<std::tuple<std::string, double, bool, bool>, Face> faces_;
    mutable Face* lastFace_ = nullptr;
    mutable PrintFont lastFont_;
    std::vector<Glyph> glyphs_;
    std::string content_;
    int pagesObject_ = 0, resourcesObject_ = 0, pageObject_ = 0;
    std::vector<int> pages_;
    std::vector<Bookmark> bookmarks_;
    std::string links_;  // the current page's link annotations
    bool inText_ = false;
    const FontFile* textFile_ = nullptr;
    double textSize_ = 0;
    bool finished_ = false;
    std::optional<Failure> failure_;
};

}  // namespace quillbox::host::pdf
