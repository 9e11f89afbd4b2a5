#pragma once

#include "base/Failure.h"
#include "host/PrintSurface.h"
#include "host/local/SafeFile.h"
#include "host/pdf/EmbeddedFonts.h"
#include "host/pdf/PdfWriter.h"
#include "host/pdf/ShownText.h"
#include "host/pdf/TextFaces.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::host::pdf {

struct PdfDocumentInfo {
    std::string title;  // bytes, read as the windows show code
    std::string creator;   // the program that made the document
    std::string producer;  // the program, with its version, that wrote the PDF
    double paperWidth = 8.5, paperHeight = 11;  // inches, as the page frame measures
    double pagePointsWide = 612, pagePointsHigh = 792;
    std::string encoding = "Windows-1252";
};

// A print surface that writes a PDF file of its own making, page by page, through SafeFile
// (the file takes the name only when the document ends complete and on disk). It shows and
// measures texts as TextFaces does, each text one text operator per font it needs, each
// font embedded once as a subset; an outline and links to pages as the listing asks.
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
    double measure(std::string_view text, const PrintFont& font) const override { return faces_.measure(text, font); }
    double lineHeight(const PrintFont& font) const override { return faces_.face(font).height; }
    double averageCharWidth(const PrintFont& font) const override { return faces_.face(font).averageWidth; }
    std::size_t endOfCharacter(std::string_view text, std::size_t at) const override {
        return faces_.characterEnd(text, at, font());
    }

private:
    PdfSurface(const std::string& path, const PdfDocumentInfo& info, ShownText shown);
    // An outline entry whose object waits for what comes after it: its next sibling and
    // its last child. Only the entries on the way to the last one wait, so the outline
    // takes no memory page by page.
    struct Bookmark {
        int object = 0;
        std::string title;  // as a PDF text string
        int parent = 0, previous = 0, next = 0;
        int first = 0, last = 0, children = 0;
        int page = 0;  // its page object
        double top = 0;  // in points from the page's foot
    };

    std::string pointsX(double x) const;
    std::string pointsY(double y) const;
    void closeBookmark();
    // The outline's root: its objects number, and its entries so far.
    Bookmark& outlineRoot();
    void beginPage();
    void endPage();
    void endText();
    void writeRun(const ShownGlyph* first, const ShownGlyph* last, double x, double baseline, double size);

    PdfDocumentInfo info_;
    TextFaces faces_;
    SafeFile file_;
    PdfWriter writer_;
    EmbeddedFonts embedded_;
    std::vector<ShownGlyph> glyphs_;
    std::string content_;
    int pagesObject_ = 0, resourcesObject_ = 0, pageObject_ = 0;
    std::vector<int> pages_;
    std::vector<Bookmark> openBookmarks_;  // the root, then one entry a level
    std::string links_;  // the current page's link annotations
    bool inText_ = false;
    const FontFile* textFile_ = nullptr;
    double textSize_ = 0;
    bool finished_ = false;
    std::optional<Failure> failure_;
};

}  // namespace quillbox::host::pdf
