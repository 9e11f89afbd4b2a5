#include "host/pdf/PdfSurface.h"

#include "base/Utf8.h"
#include "base/Windows1252.h"

#include <algorithm>
#include <cmath>

namespace quillbox::host::pdf {

namespace {

constexpr double kDotsPerInch = 1440;
constexpr double kPointsPerInch = 72;
constexpr const char* kFallbackFamily = "Arial";

// FreeType's fixed-point arithmetic, which the Qt surface's widths come from.
std::int64_t DivideFixed(std::int64_t a, std::int64_t b) { return (a * 65536 + b / 2) / b; }
std::int64_t MultiplyFixed(std::int64_t a, std::int64_t b) {
    const std::int64_t product = a * b;
    return product < 0 ? -((-product + 0x8000) >> 16) : (product + 0x8000) >> 16;
}
// Font units to 64ths of a dot at a size of that many dots.
std::int64_t Scale(const FontFile& file, double dots) { return DivideFixed(std::llround(dots * 64), file.unitsPerEm()); }
// An advance as an unhinted glyph's linear advance, cut to 64ths of a dot.
std::int64_t Advance(const FontFile& file, std::uint32_t glyph, double dots) {
    const std::int64_t linear = (file.advance(glyph) * Scale(file, dots) + 32) / 64;
    return linear >> 10;
}
double InchesOf(std::int64_t sixtyFourths) { return sixtyFourths / 64.0 / kDotsPerInch; }

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsSymbolFont(std::string_view name) {
    return name.size() == 6 && std::equal(name.begin(), name.end(), "symbol",
                                          [](char a, char b) { return (a | 0x20) == b; });
}

std::string ArrowFamily(FontFinder& fonts) {
    for (const char* family : kArrowFamilies)
        if (const FontFile* file = fonts.face(family, false, false); file && file->glyph(kDoubleArrow) != 0) return family;
    return kArrowFamilies[0];
}

// Two bytes per glyph in a literal string.
void AppendCode(std::string& out, std::uint32_t glyph) {
    for (const char byte : {static_cast<char>(glyph >> 8), static_cast<char>(glyph & 0xFF)}) {
        if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
        if (byte == '\r') out += "\\r";
        else out += byte;
    }
}

}  // namespace

std::variant<std::unique_ptr<PdfSurface>, Failure> PdfSurface::Begin(const std::string& path, const PdfDocumentInfo& info) {
    auto shown = ShownText::For(info.encoding);
    if (Failure* failure = std::get_if<Failure>(&shown)) return *failure;
    std::unique_ptr<PdfSurface> surface(new PdfSurface(path, info, std::get<ShownText>(std::move(shown))));
    if (surface->file_.failure()) return *surface->file_.failure();
    if (!surface->face(PrintFont{}).file) return Failure{"No font for " + path + " was found (install fonts-liberation2)."};
    surface->beginPage();
    return surface;
}

PdfSurface::PdfSurface(const std::string& path, const PdfDocumentInfo& info, ShownText shown)
    : info_(info), shown_(std::move(shown)), file_(path), writer_(file_) {
    pagesObject_ = writer_.reserve();
    resourcesObject_ = writer_.reserve();
}

PdfSurface::~PdfSurface() = default;

PdfSurface::Face& PdfSurface::face(const PrintFont& font) const {
    if (lastFace_ && lastFont_.size == font.size && lastFont_.bold == font.bold && lastFont_.italic == font.italic &&
        lastFont_.name == font.name)
        return *lastFace_;
    const auto key = std::make_tuple(font.name, font.size, font.bold, font.italic);
    auto found = faces_.find(key);
    if (found == faces_.end()) found = faces_.emplace(key, makeFace(font)).first;
    lastFace_ = &found->second;
    lastFont_ = font;
    return *lastFace_;
}

PdfSurface::Face PdfSurface::makeFace(const PrintFont& font) const {
    Face face;
    face.symbol = IsSymbolFont(font.name);
    face.family = face.symbol ? ArrowFamily(fonts_) : font.name;
    face.bold = font.bold;
    face.italic = font.italic;
    face.dots = font.size * kDotsPerInch / kPointsPerInch;
    face.file = fonts_.face(face.family, font.bold, font.italic);
    if (!face.file) face.file = fonts_.face(kFallbackFamily, font.bold, font.italic);
    if (!face.file) return face;
    const FontFile& file = *face.file;
    const std::int64_t scale = Scale(file, face.dots);
    const std::int64_t ascent = MultiplyFixed(file.ascender(), scale), descent = MultiplyFixed(file.descender(), scale);
    face.ascent = InchesOf(ascent);
    face.height = InchesOf(ascent + descent);
    face.averageWidth = InchesOf(MultiplyFixed(file.averageWidth(), scale));
    face.underline = InchesOf(MultiplyFixed(file.underlinePosition(), scale));
    face.underlineThickness = InchesOf(MultiplyFixed(std::max(file.underlineThickness(), 1), scale));
    const int bytes = face.symbol ? 256 : 128;
    for (int byte = 0; byte < bytes; ++byte) {
        char32_t shown = face.symbol ? text::Windows1252CodePoint(static_cast<unsigned char>(byte)) : char32_t(byte);
        if (byte == kSymbolArrow && face.symbol) shown = kDoubleArrow;
        if (shown == '\t') shown = ' ';
        if (shown == '\r' || shown == '\n') continue;
        face.bytes[static_cast<std::size_t>(byte)] = glyphOf(face, shown);
        face.widths[static_cast<std::size_t>(byte)] = InchesOf(face.bytes[static_cast<std::size_t>(byte)].advance);
    }
    return face;
}

PdfSurface::Glyph PdfSurface::glyphOf(Face& face, char32_t character) const {
    if (const auto known = face.others.find(character); known != face.others.end()) return known->second;
    const FontFile* file = face.file;
    std::uint32_t glyph = file->glyph(character);
    // A control character shows the face's missing glyph, as Qt shows it.
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    if (glyph == 0 && !control) {
        if (const FontFile* other = fonts_.face(face.family, face.bold, face.italic, character);
            other && other->glyph(character) != 0) {
            file = other;
            glyph = other->glyph(character);
        }
    }
    const Glyph made{file, glyph, Advance(*file, glyph, face.dots), character};
    face.others.emplace(character, made);
    return made;
}

void PdfSurface::shownGlyphs(Face& face, std::string_view text, std::vector<Glyph>& glyphs) const {
    glyphs.clear();
    if (face.symbol || IsAscii(text)) {
        for (const unsigned char byte : text)
            if (face.bytes[byte].file) glyphs.push_back(face.bytes[byte]);
        return;
    }
    for (char32_t character : shown_.decode(text)) {
        if (character == '\r' || character == '\n') continue;
        if (character == '\t') character = ' ';
        glyphs.push_back(character < 128 ? face.bytes[character] : glyphOf(face, character));
    }
}

double PdfSurface::measure(std::string_view text, const PrintFont& font) const {
    Face& f = face(font);
    if (!f.file) return 0;
    if (!f.symbol && !IsAscii(text)) {
        // A line cut inside a character is measured without it, so widths grow with the bytes.
        std::vector<Glyph> glyphs;
        shownGlyphs(f, text::WithoutCutCharacter(text), glyphs);
        std::int64_t width = 0;
        for (const Glyph& glyph : glyphs) width += glyph.advance;
        return InchesOf(width);
    }
    double width = 0;
    for (const unsigned char c : text) width += f.widths[c];
    return width;
}

std::size_t PdfSurface::endOfCharacter(std::string_view text, std::size_t at) const {
    return IsSymbolFont(font().name) ? at : shown_.characterEnd(text, at);
}

void PdfSurface::drawText(double x, double y, const PrintFont& font, std::string_view text) {
    Face& f = face(font);
    if (!f.file) return;
    shownGlyphs(f, text, glyphs_);
    const double baseline = y + f.ascent;
    double runX = x;
    for (auto run = glyphs_.begin(); run != glyphs_.end();) {
        const auto end = std::find_if(run, glyphs_.end(), [&](const Glyph& g) { return g.file != run->file; });
        writeRun(&*run, &*run + (end - run), runX, baseline, font.size);
        std::int64_t advance = 0;
        for (auto g = run; g != end; ++g) advance += g->advance;
        runX += InchesOf(advance);
        run = end;
    }
    if (font.underline && runX > x) {
        endText();
        AppendNumber(content_, x * kPointsPerInch);
        content_ += ' ';
        AppendNumber(content_, info_.pagePointsHigh - (baseline + f.underline + f.underlineThickness) * kPointsPerInch);
        content_ += ' ';
        AppendNumber(content_, (runX - x) * kPointsPerInch);
        content_ += ' ';
        AppendNumber(content_, f.underlineThickness * kPointsPerInch);
        content_ += " re f\n";
    }
}

void PdfSurface::writeRun(const Glyph* first, const Glyph* last, double x, double baseline, double size) {
    if (!inText_) {
        content_ += "BT\n";
        inText_ = true;
    }
    if (first->file != textFile_ || size != textSize_) {
        content_ += '/';
        content_ += embedded_.use(writer_, *first->file);
        content_ += ' ';
        AppendNumber(content_, size);
        content_ += " Tf\n";
        textFile_ = first->file;
        textSize_ = size;
    }
    content_ += "1 0 0 1 ";
    AppendNumber(content_, x * kPointsPerInch);
    content_ += ' ';
    AppendNumber(content_, info_.pagePointsHigh - baseline * kPointsPerInch);
    content_ += " Tm(";
    for (const Glyph* glyph = first; glyph != last; ++glyph) {
        embedded_.draw(*glyph->file, glyph->glyph, glyph->character);
        AppendCode(content_, glyph->glyph);
    }
    content_ += ")Tj\n";
}

void PdfSurface::endText() {
    if (!inText_) return;
    content_ += "ET\n";
    inText_ = false;
}

void PdfSurface::drawLine(double x1, double y1, double x2, double y2) {
    endText();
    AppendNumber(content_, x1 * kPointsPerInch);
    content_ += ' ';
    AppendNumber(content_, info_.pagePointsHigh - y1 * kPointsPerInch);
    content_ += " m ";
    AppendNumber(content_, x2 * kPointsPerInch);
    content_ += ' ';
    AppendNumber(content_, info_.pagePointsHigh - y2 * kPointsPerInch);
    content_ += " l S\n";
}

std::string PdfSurface::pointsX(double x) const {
    std::string points;
    AppendNumber(points, x * kPointsPerInch);
    return points;
}

std::string PdfSurface::pointsY(double y) const {
    std::string points;
    AppendNumber(points, info_.pagePointsHigh - y * kPointsPerInch);
    return points;
}

void PdfSurface::addBookmark(int level, std::string_view title, double y) {
    bookmarks_.push_back({level, shown_.decode(title), pageObject_, info_.pagePointsHigh - y * kPointsPerInch});
}

void PdfSurface::addPageLink(double x1, double y1, double x2, double y2, std::int64_t page) {
    const auto started = static_cast<std::int64_t>(pages_.size());
    if (page < 1 || page > started + 1) return;  // a page not started yet has no object to name
    const int target = page <= started ? pages_[static_cast<std::size_t>(page - 1)] : pageObject_;
    links_ += "<</Type/Annot/Subtype/Link/Border[0 0 0]/Rect[" + pointsX(x1) + " " + pointsY(y2) + " " + pointsX(x2) + " " +
              pointsY(y1) + "]/Dest[" + Reference(target) + "/XYZ 0 " + pointsY(0) + " 0]>>";
}

// The outline's entries, each under the last entry of the level above it (the top level
// under the root); the entries with children start closed.
void PdfSurface::writeOutline(int root) {
    const std::size_t count = bookmarks_.size();
    std::vector<int> objects(count);
    for (int& object : objects) object = writer_.reserve();
    std::vector<std::vector<std::size_t>> children(count + 1);  // by parent, the root last
    std::vector<std::size_t> parents(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t parent = count;
        for (std::size_t k = i; k-- > 0;)
            if (bookmarks_[k].level < bookmarks_[i].level) {
                if (bookmarks_[k].level == bookmarks_[i].level - 1) parent = k;
                break;
            }
        parents[i] = parent;
        children[parent].push_back(i);
    }
    const auto objectOf = [&](std::size_t i) { return i == count ? root : objects[i]; };
    const auto family = [&](std::size_t i) {
        const std::vector<std::size_t>& kids = children[i];
        if (kids.empty()) return std::string();
        return "/First " + Reference(objectOf(kids.front())) + "/Last " + Reference(objectOf(kids.back())) + "/Count " +
               (i == count ? "" : "-") + std::to_string(kids.size());
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<std::size_t>& siblings = children[parents[i]];
        const auto at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), i) - siblings.begin());
        std::string entry = "<</Title" + TextString(bookmarks_[i].title) + "/Parent " + Reference(objectOf(parents[i]));
        if (at > 0) entry += "/Prev " + Reference(objects[siblings[at - 1]]);
        if (at + 1 < siblings.size()) entry += "/Next " + Reference(objects[siblings[at + 1]]);
        entry += family(i) + "/Dest[" + Reference(bookmarks_[i].page) + "/XYZ 0 ";
        AppendNumber(entry, bookmarks_[i].top);
        writer_.object(objects[i], entry + " 0]>>");
    }
    writer_.object(root, "<</Type/Outlines" + family(count) + ">>");
}

void PdfSurface::beginPage() {
    pageObject_ = writer_.reserve();
    content_ = "0.5 w 2 J\n";  // lines half a point wide, square ends
    textFile_ = nullptr;
}

void PdfSurface::endPage() {
    endText();
    const int contents = writer_.reserve();
    writer_.stream(contents, "", content_, true);
    const std::string links = links_.empty() ? "" : "/Annots[" + links_ + "]";
    links_.clear();
    writer_.object(pageObject_, "<</Type/Page/Parent " + Reference(pagesObject_) + "/Resources " +
                                    Reference(resourcesObject_) + "/Contents " + Reference(contents) + links + ">>");
    pages_.push_back(pageObject_);
}

void PdfSurface::startPage() {
    endPage();
    beginPage();
}

void PdfSurface::finish() {
    if (finished_) return;
    finished_ = true;
    endPage();
    embedded_.write(writer_);
    writer_.object(resourcesObject_, "<</Font<<" + embedded_.resources() + ">>>>");
    std::string pages = "<</Type/Pages/Count " + std::to_string(pages_.size()) + "/MediaBox[0 0 ";
    AppendNumber(pages, info_.pagePointsWide);
    pages += ' ';
    AppendNumber(pages, info_.pagePointsHigh);
    pages += "]/Kids[";
    for (const int page : pages_) pages += Reference(page) + " ";
    pages.back() = ']';
    writer_.object(pagesObject_, pages + ">>");
    const int catalog = writer_.reserve(), information = writer_.reserve();
    std::string outline;
    if (!bookmarks_.empty()) {
        const int root = writer_.reserve();
        writeOutline(root);
        outline = "/Outlines " + Reference(root) + "/PageMode/UseOutlines";
    }
    writer_.object(catalog, "<</Type/Catalog/Pages " + Reference(pagesObject_) + outline + ">>");
    writer_.object(information, "<</Title" + TextString(shown_.decode(info_.title)) + "/Creator" +
                                    TextString(shown_.decode(info_.creator)) + "/Producer(QuillBox)>>");
    writer_.finish(catalog, information);
    failure_ = file_.commit();
}

}  // namespace quillbox::host::pdf
