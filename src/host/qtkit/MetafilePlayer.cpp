/*
 * Replays the records of a metafile through a QPainter onto a white image. PlayMetafile settles
 * the image size first, because that size also fixes the scale from logical units to pixels, and
 * hands both to a Player. The player takes the records in order: some change its state (window,
 * pen, brush, font, text settings, object slots), others draw with the state reached so far.
 * Parameters gives each record's words their meaning as numbers, colours, points and boxes, and
 * embedded bitmaps go through Qt's BMP reader.
 */
#include "host/qtkit/MetafilePlayer.h"

#include "host/LittleEndian.h"
#include "host/qtkit/Windows1252.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace quillbox::host {

namespace {

constexpr int kScreenDotsPerInch = 96;
// Larger pictures are scaled down to this many pixels on their longer side.
constexpr int kLargestSide = 2048;
// The side of the square used when the metafile gives no usable size.
constexpr int kDefaultSide = 256;

// Record functions, as the metafile format numbers them.
enum Function : std::uint16_t {
    SaveDc = 0x001E, SetBkMode = 0x0102, SetPolyFillMode = 0x0106, SetTextAlign = 0x012E,
    SelectObject = 0x012D, RestoreDc = 0x0127, DeleteObject = 0x01F0, SetBkColor = 0x0201,
    SetTextColor = 0x0209, SetWindowOrg = 0x020B, SetWindowExt = 0x020C, LineTo = 0x0213, MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA, CreateFontIndirect = 0x02FB, CreateBrushIndirect = 0x02FC, Polygon = 0x0324,
    Polyline = 0x0325, Ellipse = 0x0418, Rectangle = 0x041B, TextOut = 0x0521, PolyPolygon = 0x0538,
    RoundRect = 0x061C, PatBlt = 0x061D, Arc = 0x0817, Pie = 0x081A, Chord = 0x0830, DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32, DibStretchBlt = 0x0B41, SetDibToDev = 0x0D33, StretchDib = 0x0F43,
    // Records that take an object slot without anything this player draws with.
    CreatePalette = 0x00F7, CreatePatternBrush = 0x01F9, DibCreatePatternBrush = 0x0142, CreateRegion = 0x06FF,
};

// The defaults hold until a font is selected. The height is in logical units, like the
// coordinates.
struct Font {
    int height = 12;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    QString face;
};
// Keeps a slot taken for an object that is not drawn with, so that later objects get the numbers
// the records expect; std::monostate marks a free slot.
struct Unused {};
using GraphicsObject = std::variant<std::monostate, QPen, QBrush, Font, Unused>;

// Reads the parameters of one record word by word; missing words read as 0.
class Parameters {
public:
    explicit Parameters(std::string_view bytes) : bytes_(bytes) {}
    // Coordinates are signed: the word 0xFFFF reads as -1.
    int word(std::size_t index) const { return static_cast<std::int16_t>(U16At(bytes_, 2 * index).value_or(0)); }
    unsigned unsignedWord(std::size_t index) const { return U16At(bytes_, 2 * index).value_or(0); }
    std::uint32_t dword(std::size_t index) const { return U32At(bytes_, 2 * index).value_or(0); }
    // Red is in the lowest byte: 0x000000FF is pure red, 0x00FF0000 pure blue.
    QColor color(std::size_t index) const {
        const std::uint32_t rgb = dword(index);
        return QColor(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
    }
    QPointF point(std::size_t index) const { return QPointF(word(index), word(index + 1)); }  // x, y
    // The rectangle of four words bottom, right, top, left.
    QRectF box(std::size_t index) const {
        return QRectF(QPointF(word(index + 3), word(index + 2)), QPointF(word(index + 1), word(index))).normalized();
    }
    // An index past the end gives an empty view, where substr alone would throw.
    std::string_view bytesFrom(std::size_t index) const {
        return 2 * index < bytes_.size() ? bytes_.substr(2 * index) : std::string_view();
    }
    std::size_t words() const { return bytes_.size() / 2; }

private:
    std::string_view bytes_;
};

// The bitmap in a record has no file header, so one of 14 bytes is put in front for Qt's BMP
// reader. Data that cannot be read gives a null image, which blit skips.
QImage DeviceIndependentBitmap(std::string_view dib) {
    const std::uint32_t infoSize = U32At(dib, 0).value_or(0);
    if (infoSize < 12 || infoSize > dib.size()) return {};
    // A file header in front makes it a bitmap file; its pixel offset must count the palette.
    const unsigned bitCount = infoSize == 12 ? U16At(dib, 10).value_or(0) : U16At(dib, 14).value_or(0);
    // Only headers of 36 bytes or more reach as far as the count of colours used.
    const std::uint32_t used = infoSize >= 36 ? U32At(dib, 32).value_or(0) : 0;
    // A count of 0 means a full palette at up to 8 bits per pixel. With 8 bits and a 40-byte
    // header that is 256 colours of 4 bytes, so the pixels start at 14 + 40 + 1024 = 1078.
    const std::uint32_t colours = bitCount <= 8 ? (used ? used : 1u << bitCount) : used;
    const std::uint32_t compression = infoSize >= 20 ? U32At(dib, 16).value_or(0) : 0;
    // Compression 3 puts three 4-byte colour masks between a 40-byte header and the palette.
    const std::uint32_t masks = infoSize == 40 && compression == 3 ? 12 : 0;
    const std::uint32_t pixelsAt = 14 + infoSize + masks + colours * (infoSize == 12 ? 3 : 4);
    QByteArray file("BM");
    // File size, a reserved zero and the pixel offset, each written low byte first.
    for (std::uint32_t value : {std::uint32_t(14 + dib.size()), 0u, pixelsAt})
        for (int i = 0; i < 4; ++i) file.append(static_cast<char>(value >> (8 * i) & 0xFF));
    file.append(dib.data(), static_cast<qsizetype>(dib.size()));
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

class Player {
public:
    // Keeps references to the metafile and the painter, so both must outlive the player. The
    // object table starts with objectCount free slots.
    Player(const Metafile& metafile, QPainter& painter, QSize size)
        : metafile_(metafile), painter_(painter), size_(size), objects_(metafile.objectCount) {
        // Until the metafile sets its window, the frame is the placeable bounds, or else
        // logical units are pixels.
        extent_ = QPointF(size.width(), size.height());
        if (metafile.placeable) {
            const MetafileBounds& b = *metafile.placeable;
            origin_ = QPointF(b.left, b.top);
            extent_ = QPointF(b.right - b.left, b.bottom - b.top);
        }
        // Width 0 makes a cosmetic pen, one pixel wide whatever the scale.
        pen_ = QPen(Qt::black, 0);
        brush_ = QBrush(Qt::white);
        applyTransform();
    }

    // Plays the records within the budget: true when every one was played.
    bool play(const MetafileBudget& budget) {
        const auto deadline = std::chrono::steady_clock::now() + budget.time;
        std::size_t played = 0;
        for (const MetafileRecord& record : metafile_.records) {
            // Checked before each record, so a slow record can overrun the time but no other
            // starts after it. With a budget of 3, three records play in full and a fourth gives
            // false.
            if (played++ == budget.records || std::chrono::steady_clock::now() > deadline) return false;
            playRecord(record.function, Parameters(record.parameters));
        }
        return true;
    }

private:
    // Maps the window onto the image: pixel = (logical - origin) * scale. With 200 pixels for an
    // extent of 1000 and an origin of 100, x = 600 lands on pixel 100. An extent of 0 would divide
    // by zero and takes scale 1. Must run after each change of origin_ or extent_.
    void applyTransform() {
        const double sx = extent_.x() ? size_.width() / extent_.x() : 1, sy = extent_.y() ? size_.height() / extent_.y() : 1;
        painter_.setTransform(QTransform(sx, 0, 0, sy, -origin_.x() * sx, -origin_.y() * sy));
    }

    // Records name objects by slot number, and a new object takes the lowest free slot: after
    // slots 0 and 1 are filled and 0 is deleted, the next object becomes 0 again.
    void create(GraphicsObject object) {
        const auto free = std::find_if(objects_.begin(), objects_.end(),
                                       [](const GraphicsObject& o) { return std::holds_alternative<std::monostate>(o); });
        if (free != objects_.end()) *free = std::move(object);
        else objects_.push_back(std::move(object));
    }

    // Copies the object, so the selection outlasts the deletion of its slot. A free slot, an
    // Unused one or an index past the table changes nothing.
    void select(unsigned index) {
        if (index >= objects_.size()) return;
        const GraphicsObject& object = objects_[index];
        if (auto* pen = std::get_if<QPen>(&object)) pen_ = *pen;
        else if (auto* brush = std::get_if<QBrush>(&object)) brush_ = *brush;
        else if (auto* font = std::get_if<Font>(&object)) font_ = *font;
    }

    // Word 0 is the style, word 1 the width, words 3 and 4 the colour. Style 5 draws no line; a
    // style past the table stays solid.
    static QPen PenOf(const Parameters& p) {
        const unsigned style = p.unsignedWord(0) & 0x0F;
        if (style == 5) return QPen(Qt::NoPen);
        QPen pen(p.color(3), std::abs(p.word(1)));
        pen.setCosmetic(p.word(1) == 0);
        static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                   Qt::DashDotDotLine};
        if (style < 5) pen.setStyle(kStyles[style]);
        return pen;
    }

    // Word 0 is the style, words 1 and 2 the colour, word 3 the hatch, limited to the last entry
    // of the table. Styles other than 1 and 2 fill with the plain colour.
    static QBrush BrushOf(const Parameters& p) {
        switch (p.unsignedWord(0)) {
        case 1: return QBrush(Qt::NoBrush);
        case 2: {
            static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                          Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
            return QBrush(p.color(1), kHatches[std::min(p.unsignedWord(3), 5u)]);
        }
        default: return QBrush(p.color(1));
        }
    }

    static Font FontOf(const Parameters& p) {
        Font font;
        // The height may be negative; only its size counts here, and 0 takes the default.
        font.height = std::abs(p.word(0)) ? std::abs(p.word(0)) : 12;
        font.weight = p.word(4);
        const std::string_view flags = p.bytesFrom(5);
        font.italic = flags.size() > 0 && flags[0];
        font.underline = flags.size() > 1 && flags[1];
        font.strikeOut = flags.size() > 2 && flags[2];
        const std::string_view face = p.bytesFrom(9);
        // The face name ends at its first zero byte, or with the record when there is none.
        font.face = FromWindows1252(face.substr(0, std::min(face.find('\0'), face.size())));
        return font;
    }

    // The count comes from the record and may exceed its data, so the list also ends at the last
    // whole point.
    std::vector<QPointF> points(const Parameters& p, std::size_t first, std::size_t count) const {
        std::vector<QPointF> list;
        for (std::size_t i = 0; i < count && first + 2 * i + 1 < p.words(); ++i) list.push_back(p.point(first + 2 * i));
        return list;
    }

    void drawText(QPointF at, std::string_view bytes) {
        QFont font(font_.face.isEmpty() ? QStringLiteral("Arial") : font_.face);
        font.setPixelSize(std::max(1, font_.height));
        // Rounded down to a multiple of 10 and kept within 10 to 1000; a weight of 0 becomes 400,
        // the normal one.
        font.setWeight(static_cast<QFont::Weight>(std::clamp(font_.weight ? font_.weight / 10 : 40, 1, 100) * 10));
        font.setItalic(font_.italic);
        font.setUnderline(font_.underline);
        font.setStrikeOut(font_.strikeOut);
        const QString text = FromWindows1252(bytes);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(text);
        // Centred alignment (6) contains the bit of right alignment (2), so it is tested first.
        // Text 80 wide at x = 200 starts at 160 when centred, at 120 when right-aligned.
        if ((textAlign_ & 6) == 6) at.rx() -= width / 2;
        else if (textAlign_ & 2) at.rx() -= width;
        // Qt places text by its baseline: a point at the top of the text (0) moves down by the
        // ascent, one at the bottom (8) up by the descent, and 24 is the baseline already.
        if ((textAlign_ & 24) == 0) at.ry() += metrics.ascent();
        else if ((textAlign_ & 24) == 8) at.ry() -= metrics.descent();
        painter_.setFont(font);
        painter_.setPen(textColor_);
        painter_.drawText(at, text);
    }

    void blit(QRectF target, QRectF source, std::string_view dib) {
        const QImage image = DeviceIndependentBitmap(dib);
        if (image.isNull()) return;
        // A source without a positive width and height stands for the whole image.
        if (source.isEmpty()) source = image.rect();
        painter_.drawImage(target, image, source);
    }

    // The pen as selected, no wider than the frame: a wider one paints nothing more, slowly.
    QPen cappedPen() const {
        QPen pen = pen_;
        // Pen width and extent are both logical units, so they compare directly: in a window of
        // 200 by 100, a pen of 5000 becomes 200.
        const double frame = std::max(std::abs(extent_.x()), std::abs(extent_.y()));
        if (pen.widthF() > frame) pen.setWidthF(frame);
        return pen;
    }

    void playRecord(std::uint16_t function, const Parameters& p) {
        // Set again for each record, because drawText leaves the text colour in the painter's pen,
        // and a selection or a new extent changes only the player's own state.
        painter_.setPen(cappedPen());
        painter_.setBrush(brush_);
        switch (function) {
        // Parameters are stored last first, so y comes before x here and in the records below.
        case SetWindowOrg: origin_ = QPointF(p.word(1), p.word(0)), applyTransform(); break;
        case SetWindowExt: extent_ = QPointF(p.word(1), p.word(0)), applyTransform(); break;
        case SetBkMode: painter_.setBackgroundMode(p.word(0) == 2 ? Qt::OpaqueMode : Qt::TransparentMode); break;
        case SetBkColor: painter_.setBackground(p.color(0)); break;
        case SetTextColor: textColor_ = p.color(0); break;
        case SetTextAlign: textAlign_ = p.unsignedWord(0); break;
        case SetPolyFillMode: fillRule_ = p.word(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case SaveDc: saved_.push_back({pen_, brush_, font_, origin_, extent_}); break;
        case RestoreDc:
            // A restore without a matching save is ignored.
            if (!saved_.empty()) {
                std::tie(pen_, brush_, font_, origin_, extent_) = saved_.back();
                saved_.pop_back();
                // The painter still has the window of before the restore.
                applyTransform();
            }
            break;
        case CreatePenIndirect: create(PenOf(p)); break;
        case CreateBrushIndirect: create(BrushOf(p)); break;
        case CreateFontIndirect: create(FontOf(p)); break;
        // Only the slot matters: without it the objects created later would get the wrong numbers.
        case CreatePalette: case CreatePatternBrush: case DibCreatePatternBrush: case CreateRegion: create(Unused{}); break;
        case SelectObject: select(p.unsignedWord(0)); break;
        case DeleteObject:
            if (p.unsignedWord(0) < objects_.size()) objects_[p.unsignedWord(0)] = std::monostate{};
            break;
        case MoveTo: position_ = QPointF(p.word(1), p.word(0)); break;
        case LineTo: {
            const QPointF to(p.word(1), p.word(0));
            painter_.drawLine(position_, to);
            position_ = to;
            break;
        }
        case Rectangle: painter_.drawRect(p.box(0)); break;
        // Words 0 and 1 are the height and width of the corner ellipse; Qt wants radii, hence the
        // halves.
        case RoundRect: painter_.drawRoundedRect(p.box(2), p.word(1) / 2.0, p.word(0) / 2.0); break;
        case Ellipse: painter_.drawEllipse(p.box(0)); break;
        case Arc: case Pie: case Chord: {
            // The box follows the end point (words 0 and 1) and the start point (words 2 and 3).
            const QRectF box = p.box(4);
            const QPointF centre = box.center(), end(p.word(1), p.word(0)), start(p.word(3), p.word(2));
            // Degrees counterclockwise from the right, with y negated because it grows downwards.
            // Weighting by the box's sides turns the ellipse into a circle, as Qt counts angles on
            // it.
            auto angle = [&](QPointF at) { return std::atan2(-(at.y() - centre.y()) * box.width(), (at.x() - centre.x()) * box.height()) * 180 / M_PI; };
            double from = angle(start), span = angle(end) - from;
            // The arc runs counterclockwise from start to end, so the span must be positive; equal
            // points give the full ellipse.
            if (span <= 0) span += 360;
            // Qt counts in sixteenths of a degree. In a box from 0,0 to 100,100, a start at 100,50
            // and an end at 50,0 give a = 0 and s = 90 * 16 = 1440.
            const int a = static_cast<int>(from * 16), s = static_cast<int>(span * 16);
            if (function == Arc) painter_.drawArc(box, a, s);
            else if (function == Pie) painter_.drawPie(box, a, s);
            else painter_.drawChord(box, a, s);
            break;
        }
        case Polygon: case Polyline: {
            // A negative count becomes 0 before the cast, which would make it huge.
            const std::vector<QPointF> list = points(p, 1, static_cast<std::size_t>(std::max(0, p.word(0))));
            if (function == Polygon) painter_.drawPolygon(list.data(), static_cast<int>(list.size()), fillRule_);
            else painter_.drawPolyline(list.data(), static_cast<int>(list.size()));
            break;
        }
        case PolyPolygon: {
            const std::size_t polygons = static_cast<std::size_t>(std::max(0, p.word(0)));
            // One path for all the polygons, so that the fill rule also decides where they
            // overlap, as with holes.
            QPainterPath path;
            path.setFillRule(fillRule_);
            // The points follow the list of counts. For two polygons of 3 and 4 points, the first
            // starts at word 3 and the second at word 3 + 2 * 3 = 9.
            std::size_t at = 1 + polygons;
            for (std::size_t i = 0; i < polygons; ++i) {
                const std::size_t count = static_cast<std::size_t>(std::max(0, p.word(1 + i)));
                const std::vector<QPointF> list = points(p, at, count);
                path.addPolygon(QPolygonF(QList<QPointF>(list.begin(), list.end())));
                path.closeSubpath();
                at += 2 * count;
            }
            painter_.drawPath(path);
            break;
        }
        case PatBlt: painter_.fillRect(QRectF(p.word(5), p.word(4), p.word(3), p.word(2)), brush_); break;
        case TextOut: {
            const std::size_t length = static_cast<std::size_t>(std::max(0, p.word(0)));
            // The text is padded to whole words, and the position follows it: 5 bytes take 3
            // words, so y is word 4 and x is word 5.
            const std::size_t after = 1 + (length + 1) / 2;
            drawText(QPointF(p.word(after + 1), p.word(after)), p.bytesFrom(1).substr(0, length));
            break;
        }
        case ExtTextOut: {
            const std::size_t length = static_cast<std::size_t>(std::max(0, p.word(2)));
            // With either option bit set, a rectangle of four words stands before the text; it is
            // stepped over.
            const std::size_t textAt = (p.unsignedWord(3) & 6) ? 8 : 4;
            drawText(QPointF(p.word(1), p.word(0)), p.bytesFrom(textAt).substr(0, length));
            break;
        }
        case StretchDib:
            blit(QRectF(p.word(10), p.word(9), p.word(8), p.word(7)), QRectF(p.word(6), p.word(5), p.word(4), p.word(3)),
                 p.bytesFrom(11));
            break;
        case DibStretchBlt:
            blit(QRectF(p.word(9), p.word(8), p.word(7), p.word(6)), QRectF(p.word(5), p.word(4), p.word(3), p.word(2)),
                 p.bytesFrom(10));
            break;
        case DibBitBlt:
            // Words 4 and 5 are the size of both target and source.
            blit(QRectF(p.word(7), p.word(6), p.word(5), p.word(4)), QRectF(p.word(3), p.word(2), p.word(5), p.word(4)),
                 p.bytesFrom(8));
            break;
        case SetDibToDev:
            blit(QRectF(p.word(8), p.word(7), p.word(6), p.word(5)), QRectF(p.word(4), p.word(3), p.word(6), p.word(5)),
                 p.bytesFrom(9));
            break;
        default: break;
        }
    }

    const Metafile& metafile_;
    QPainter& painter_;
    QSize size_;
    std::vector<GraphicsObject> objects_;
    QPen pen_;
    QBrush brush_;
    Font font_;
    QColor textColor_ = Qt::black;
    unsigned textAlign_ = 0;
    Qt::FillRule fillRule_ = Qt::OddEvenFill;
    // All three are in logical units; position_ is where the next LineTo starts.
    QPointF origin_, extent_, position_;
    std::vector<std::tuple<QPen, QBrush, Font, QPointF, QPointF>> saved_;
};

// The picture's size in pixels: its placeable bounds at screen resolution, else the
// first window extent it sets, kept within a screen's reach.
QSize ImageSize(const Metafile& metafile) {
    QSizeF size(kDefaultSide, kDefaultSide);
    if (metafile.placeable && metafile.placeable->unitsPerInch > 0) {
        const MetafileBounds& b = *metafile.placeable;
        // Bounds of 2000 by 1000 at 1000 units per inch give 192 by 96 pixels.
        size = QSizeF(std::abs(b.right - b.left), std::abs(b.bottom - b.top)) * kScreenDotsPerInch / b.unitsPerInch;
    } else {
        // The size is needed before the first record is played, so the extent is looked up ahead.
        const auto extent = std::find_if(metafile.records.begin(), metafile.records.end(),
                                         [](const MetafileRecord& r) { return r.function == SetWindowExt; });
        if (extent != metafile.records.end()) {
            const Parameters p(extent->parameters);
            size = QSizeF(std::abs(p.word(1)), std::abs(p.word(0)));
        }
    }
    if (size.width() < 1 || size.height() < 1) return QSize(kDefaultSide, kDefaultSide);
    // 4096 by 1024 becomes 2048 by 512. The shorter side can shrink below half a pixel, so the
    // return keeps both at 1 or more.
    if (std::max(size.width(), size.height()) > kLargestSide) size.scale(kLargestSide, kLargestSide, Qt::KeepAspectRatio);
    return QSize(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())));
}

}  // namespace

PlayedMetafile PlayMetafile(const Metafile& metafile, const MetafileBudget& budget) {
    const QSize size = ImageSize(metafile);
    PlayedMetafile played{QImage(size, QImage::Format_ARGB32_Premultiplied), true};
    // A new QImage holds undefined pixels until it is filled.
    played.image.fill(Qt::white);
    QPainter painter(&played.image);
    // The player gets the size the image was made with, so that its window fills the image
    // exactly.
    played.complete = Player(metafile, painter, size).play(budget);
    return played;
}

}  // namespace quillbox::host
