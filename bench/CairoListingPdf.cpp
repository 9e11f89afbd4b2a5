// `quillbox-cli listing` with cairo's PDF surface in place of our writer, to compare the two
// on the same layout: the texts are measured and shaped by the same faces (TextFaces) and
// drawn as glyph runs, the outline and links through cairo's tags.
// Usage: quillbox_cairo_listing [listing] PATH... -o FILE.pdf [the listing's options]
#include "base/Utf8.h"
#include "cli/RunListing.h"
#include "host/pdf/TextFaces.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace quillbox;

std::string Utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) quillbox::text::AppendUtf8(out, c);
    return out;
}

class CairoSurface final : public host::PrintSurface {
public:
    // The layout works in inches and cairo in points, 72 to the inch, so the paper is kept in
    // both: A4 is 8.27 inches or 595 points wide. Landscape has to swap both pairs together, or
    // the layout would no longer fit the page.
    CairoSurface(const std::string& path, const cli::PdfSettings& settings, host::pdf::ShownText shown)
        : faces_(std::move(shown)) {
        const bool a4 = settings.paper == cli::Paper::A4;
        paperWidth_ = a4 ? 8.27 : 8.5;
        paperHeight_ = a4 ? 11.69 : 11;
        double wide = a4 ? 595 : 612, high = a4 ? 842 : 792;
        if (settings.orientation == host::Orientation::Landscape) {
            std::swap(paperWidth_, paperHeight_);
            std::swap(wide, high);
        }
        surface_ = cairo_pdf_surface_create(path.c_str(), wide, high);
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, Utf8(faces_.shown().decode(settings.title)).c_str());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "QuillBox");
        cr_ = cairo_create(surface_);
        cairo_set_line_width(cr_, 0.5);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
        FT_Init_FreeType(&library_);
    }
    // The FreeType library goes last: closing it also discards the faces opened from it, which the
    // cairo font faces are built on.
    ~CairoSurface() override {
        for (auto& [file, face] : cairoFaces_) cairo_font_face_destroy(face);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        FT_Done_FreeType(library_);
    }
    double rightEdge() const override { return paperWidth_ - host::kFrameRightMargin; }
    double paperHeight() const override { return paperHeight_; }
    bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

    // A title of level 0 hangs from the root and becomes the parent of the deeper ones that follow
    // it. A deeper title that comes before the first of level 0 goes to the root too, as
    // lastModule_ starts there. The link names the page being drawn, so the call must come while
    // that page is current.
    void addBookmark(int level, std::string_view title, double y) override {
        const std::string link = "page=" + std::to_string(page_) + " pos=[0 " + std::to_string(y * 72) + "]";
        const int parent = level == 0 ? CAIRO_PDF_OUTLINE_ROOT : lastModule_;
        const int id = cairo_pdf_surface_add_outline(surface_, parent, Utf8(faces_.shown().decode(title)).c_str(),
                                                     link.c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (level == 0) lastModule_ = id;
    }
    // The corners become a position and a size in points: (1, 2) to (3, 2.5) gives rect=[72 144
    // 144 36]. With the rectangle spelled out, the tag needs no drawing between its begin and end.
    void addPageLink(double x1, double y1, double x2, double y2, std::int64_t page) override {
        const std::string attributes = "rect=[" + std::to_string(x1 * 72) + " " + std::to_string(y1 * 72) + " " +
                                       std::to_string((x2 - x1) * 72) + " " + std::to_string((y2 - y1) * 72) +
                                       "] page=" + std::to_string(page);
        cairo_tag_begin(cr_, CAIRO_TAG_LINK, attributes.c_str());
        cairo_tag_end(cr_, CAIRO_TAG_LINK);
    }

protected:
    // Cairo draws with one font face at a time, so the glyphs are split into runs that share a
    // font file. The advance is summed over all the runs, which places each run where the one
    // before it ended. Here y is the top of the line, and the face's ascent leads down to the
    // baseline. A font for which no file was found draws nothing.
    void drawText(double x, double y, const host::PrintFont& font, std::string_view text) override {
        host::pdf::TextFaces::Face& face = faces_.face(font);
        if (!face.file) return;
        faces_.shownGlyphs(face, text, glyphs_);
        const double baseline = (y + face.ascent) * 72;
        std::int64_t advance = 0;
        for (auto run = glyphs_.begin(); run != glyphs_.end();) {
            const auto end = std::find_if(run, glyphs_.end(), [&](const auto& g) { return g.file != run->file; });
            cairoGlyphs_.clear();
            // The glyph is placed before its own advance is added, so the first one stands exactly
            // at x.
            for (auto g = run; g != end; advance += g->advance, ++g)
                cairoGlyphs_.push_back({g->glyph, (x + host::pdf::InchesOf(advance)) * 72, baseline});
            cairo_set_font_face(cr_, cairoFace(*run->file));
            cairo_set_font_size(cr_, font.size);
            cairo_show_glyphs(cr_, cairoGlyphs_.data(), static_cast<int>(cairoGlyphs_.size()));
            run = end;
        }
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        cairo_move_to(cr_, x1 * 72, y1 * 72);
        cairo_line_to(cr_, x2 * 72, y2 * 72);
        cairo_stroke(cr_);
    }
    // Ends the current page, after which cairo goes on to a new one. The first page is there from
    // the start, so this is called between pages, and page_ begins at 1.
    void startPage() override {
        cairo_show_page(cr_);
        ++page_;
    }
    // Completes the file; cairo accepts no more drawing on the surface afterwards.
    void finish() override { cairo_surface_finish(surface_); }
    double measure(std::string_view text, const host::PrintFont& font) const override { return faces_.measure(text, font); }
    double lineHeight(const host::PrintFont& font) const override { return faces_.face(font).height; }
    double averageCharWidth(const host::PrintFont& font) const override { return faces_.face(font).averageWidth; }
    std::size_t endOfCharacter(std::string_view text, std::size_t at) const override {
        return faces_.characterEnd(text, at, font());
    }

private:
    // Opens each font file once and keeps its cairo face until the destructor. The reference
    // points into the map, so filling it in stores the face. The key is the FontFile's address, so
    // those objects must stay in place as long as the surface lives.
    cairo_font_face_t* cairoFace(const host::pdf::FontFile& file) {
        cairo_font_face_t*& face = cairoFaces_[&file];
        if (!face) {
            FT_Face ft = nullptr;
            FT_New_Face(library_, file.path().c_str(), file.index(), &ft);
            face = cairo_ft_font_face_create_for_ft_face(ft, 0);
        }
        return face;
    }

    host::pdf::TextFaces faces_;
    double paperWidth_ = 8.5, paperHeight_ = 11;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    FT_Library library_ = nullptr;
    std::map<const host::pdf::FontFile*, cairo_font_face_t*> cairoFaces_;
    // Both vectors are members so that their memory is reused from one drawText to the next.
    std::vector<host::pdf::ShownGlyph> glyphs_;
    std::vector<cairo_glyph_t> cairoGlyphs_;
    int page_ = 1;
    int lastModule_ = CAIRO_PDF_OUTLINE_ROOT;
};

class CairoDocument final : public cli::PdfDocument {
public:
    explicit CairoDocument(std::unique_ptr<CairoSurface> surface) : surface_(std::move(surface)) {}
    host::PrintSurface& surface() override { return *surface_; }
    // Cairo keeps the first error in the surface's status, so a single look here also reports what
    // went wrong in earlier calls.
    std::optional<Failure> failure() const override {
        if (surface_->ok()) return std::nullopt;
        return Failure{"cairo could not write the PDF"};
    }

private:
    std::unique_ptr<CairoSurface> surface_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> operands(argv + 1, argv + argc);
    // The command's own name may stand first, so the arguments of a `quillbox-cli listing` call
    // can be passed on unchanged.
    if (!operands.empty() && operands.front() == "listing") operands.erase(operands.begin());
    const auto parsed = cli::ParseListingOptions(operands);
    if (const std::string* why = std::get_if<std::string>(&parsed)) {
        std::cerr << *why << '\n';
        return 2;
    }
    // RunListing calls this for the PDF it is to write. The encoding is settled first, and a
    // failure there returns before a cairo surface is created for the path.
    const cli::PdfOpener cairo = [](const std::string& path, const cli::PdfSettings& settings)
        -> std::variant<std::unique_ptr<cli::PdfDocument>, Failure> {
        auto shown = host::pdf::ShownText::For(settings.encoding);
        if (Failure* failure = std::get_if<Failure>(&shown)) return *failure;
        return std::make_unique<CairoDocument>(
            std::make_unique<CairoSurface>(path, settings, std::get<host::pdf::ShownText>(std::move(shown))));
    };
    return cli::RunListing(std::get<cli::ListingCommandOptions>(parsed), cairo, std::cout, std::cerr);
}
