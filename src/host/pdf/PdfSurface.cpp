/*
 * Turns print calls, given in inches from the page's top left, into PDF page contents in points
 * from its bottom left. Text goes through TextFaces to glyphs and on into content_ as runs, lines
 * go there directly, and endPage hands the page to the writer. Object numbers are reserved before
 * their objects are written, so pages, links and bookmarks can name one another. Begin opens the
 * first page, startPage ends one and begins the next, and finish ends the last and writes what had
 * to wait for the whole document.
 */
#include "host/pdf/PdfSurface.h"

#include <algorithm>

namespace quillbox::host::pdf {

namespace {

constexpr double kPointsPerInch = 72;

// Two bytes per glyph in a literal string.
void AppendCode(std::string& out, std::uint32_t glyph) {
    // The high byte goes first, and bits above the low 16 are dropped. Glyph 0x0128 gives the
    // bytes 01 and 28, and as 28 is an opening parenthesis it goes out with a backslash before it.
    for (const char byte : {static_cast<char>(glyph >> 8), static_cast<char>(glyph & 0xFF)}) {
        if (byte == '(' || byte == ')' || byte == '\\') out += '\\';
        // A bare carriage return inside a literal string is read back as a line feed, which would
        // change the glyph code.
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
    if (!surface->faces_.face(PrintFont{}).file) return Failure{"No font for " + path + " was found (install fonts-liberation2)."};
    surface->beginPage();
    return surface;
}

PdfSurface::PdfSurface(const std::string& path, const PdfDocumentInfo& info, ShownText shown)
    : info_(info), faces_(std::move(shown)), file_(path), writer_(file_) {
    // Every page names both objects, but their contents are known only in finish, so their numbers
    // are taken now.
    pagesObject_ = writer_.reserve();
    resourcesObject_ = writer_.reserve();
}

// Members go in reverse order of declaration, so writer_ joins its thread while file_, which that
// thread writes to, still exists.
PdfSurface::~PdfSurface() = default;

void PdfSurface::drawText(double x, double y, const PrintFont& font, std::string_view text) {
    TextFaces::Face& f = faces_.face(font);
    if (!f.file) return;
    faces_.shownGlyphs(f, text, glyphs_);
    // y is the top of the line. The baseline follows the asked face even for glyphs borrowed from
    // another font, so a mixed text stays level.
    const double baseline = y + f.ascent;
    double runX = x;
    for (auto run = glyphs_.begin(); run != glyphs_.end();) {
        const auto end = std::find_if(run, glyphs_.end(), [&](const ShownGlyph& g) { return g.file != run->file; });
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
        // The re operator takes the lower left corner, so the thickness is added to the depth.
        // With a baseline at 1 inch, underline 0.01, thickness 0.005 and a page 792 points high,
        // that is 792 - 1.015 * 72 = 718.92.
        AppendNumber(content_, info_.pagePointsHigh - (baseline + f.underline + f.underlineThickness) * kPointsPerInch);
        content_ += ' ';
        AppendNumber(content_, (runX - x) * kPointsPerInch);
        content_ += ' ';
        AppendNumber(content_, f.underlineThickness * kPointsPerInch);
        content_ += " re f\n";
    }
}

void PdfSurface::writeRun(const ShownGlyph* first, const ShownGlyph* last, double x, double baseline, double size) {
    if (!inText_) {
        content_ += "BT\n";
        inText_ = true;
    }
    // The font outlasts ET, so it is set again only when the file or size changes, or after
    // beginPage has cleared textFile_.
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
    embedded_.draw(*first->file, first, last);
    for (const ShownGlyph* glyph = first; glyph != last; ++glyph) AppendCode(content_, glyph->glyph);
    content_ += ")Tj\n";
}

void PdfSurface::endText() {
    if (!inText_) return;
    content_ += "ET\n";
    inText_ = false;
}

void PdfSurface::drawLine(double x1, double y1, double x2, double y2) {
    // A path may not be built between BT and ET.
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

PdfSurface::Bookmark& PdfSurface::outlineRoot() {
    // Made on the first bookmark; finish takes an empty stack to mean a document without an
    // outline.
    if (openBookmarks_.empty()) {
        Bookmark root;
        root.object = writer_.reserve();
        openBookmarks_.push_back(std::move(root));
    }
    return openBookmarks_.front();
}

// A new entry closes the deeper ones before it, and its older sibling once it knows its next.
void PdfSurface::addBookmark(int level, std::string_view title, double y) {
    outlineRoot();
    // The root is at 0, so level 0 sits at 1. With the root, A and its level 1 child B open,
    // another level 1 entry has depth 2 and finds size 3, so B is its sibling; a level 0 entry
    // closes B first and becomes A's sibling. A level that skips ahead goes under the deepest open
    // entry.
    const auto depth = static_cast<std::size_t>(std::max(level, 0)) + 1;  // its place on the way down
    while (openBookmarks_.size() > depth + 1) closeBookmark();
    Bookmark entry;
    entry.object = writer_.reserve();
    entry.title = TextString(faces_.shown().decode(title));
    if (openBookmarks_.size() == depth + 1) {
        // Must come before closeBookmark, which writes the sibling out for good.
        openBookmarks_.back().next = entry.object;
        entry.previous = openBookmarks_.back().object;
        closeBookmark();
    }
    // This reference is good only until the push_back below, which may move the entries.
    Bookmark& parent = openBookmarks_.back();
    entry.parent = parent.object;
    if (parent.first == 0) parent.first = entry.object;
    parent.last = entry.object;
    ++parent.children;
    entry.page = pageObject_;
    entry.top = info_.pagePointsHigh - y * kPointsPerInch;
    openBookmarks_.push_back(std::move(entry));
}

// Writes the deepest waiting entry; its children start closed.
void PdfSurface::closeBookmark() {
    const Bookmark entry = std::move(openBookmarks_.back());
    // Popped first, so that an empty stack from here on means the entry is the root.
    openBookmarks_.pop_back();
    std::string body = "<<";
    if (openBookmarks_.empty()) body += "/Type/Outlines";
    else body += "/Title" + entry.title + "/Parent " + Reference(entry.parent);
    if (entry.previous != 0) body += "/Prev " + Reference(entry.previous);
    if (entry.next != 0) body += "/Next " + Reference(entry.next);
    // A negative count marks a closed entry: three children give -3, but 3 for the root.
    if (entry.children > 0)
        body += "/First " + Reference(entry.first) + "/Last " + Reference(entry.last) + "/Count " +
                (openBookmarks_.empty() ? "" : "-") + std::to_string(entry.children);
    if (!openBookmarks_.empty()) {
        body += "/Dest[" + Reference(entry.page) + "/XYZ 0 ";
        AppendNumber(body, entry.top);
        body += " 0]";
    }
    writer_.object(entry.object, body + ">>");
}

void PdfSurface::addPageLink(double x1, double y1, double x2, double y2, std::int64_t page) {
    // With two pages ended, page 3 is the one being laid out and takes pageObject_, while page 4
    // is dropped.
    const auto started = static_cast<std::int64_t>(pages_.size());
    if (page < 1 || page > started + 1) return;  // a page not started yet has no object to name
    const int target = page <= started ? pages_[static_cast<std::size_t>(page - 1)] : pageObject_;
    links_ += "<</Type/Annot/Subtype/Link/Border[0 0 0]/Rect[" + pointsX(x1) + " " + pointsY(y2) + " " + pointsX(x2) + " " +
              pointsY(y1) + "]/Dest[" + Reference(target) + "/XYZ 0 " + pointsY(0) + " 0]>>";
}

void PdfSurface::beginPage() {
    pageObject_ = writer_.reserve();
    content_ = "0.5 w 2 J\n";  // lines half a point wide, square ends
    textFile_ = nullptr;
}

void PdfSurface::endPage() {
    endText();
    const int contents = writer_.reserve();
    writer_.stream(contents, "", std::move(content_), true);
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
    // Fonts wait for the last page, since any page may still bring new glyphs.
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
    if (!openBookmarks_.empty()) {
        // Read before the loop: on the emptied stack outlineRoot would make a new root.
        outline = "/Outlines " + Reference(outlineRoot().object) + "/PageMode/UseOutlines";
        while (!openBookmarks_.empty()) closeBookmark();
    }
    writer_.object(catalog, "<</Type/Catalog/Pages " + Reference(pagesObject_) + outline + ">>");
    writer_.object(information, "<</Title" + TextString(faces_.shown().decode(info_.title)) + "/Creator" +
                                    TextString(faces_.shown().decode(info_.creator)) + "/Producer" +
                                    TextString(faces_.shown().decode(info_.producer)) + ">>");
    writer_.finish(catalog, information);
    // The writer's thread has flushed and ended by now, so nothing is still on its way to the file
    // when it is committed.
    failure_ = file_.commit();
}

}  // namespace quillbox::host::pdf
