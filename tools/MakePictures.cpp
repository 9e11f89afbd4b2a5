// Draws the shell's pictures from the pixel art below and writes them into a folder:
//   toolbar_strip.bmp  the toolbar button strip: 16 colours, 144 x 66 pixels, six
//                      columns of 24 (CodeCounsel, Open, CodeLinker, Cut, Copy, Paste)
//                      and three rows of 22 (raised, pressed, greyed)
//   quillbox.xpm       the program's icon, 32 x 32
//   icons/NxN/quillbox.png, icons/quillbox.svg
//                      the icon for the desktop's icon theme, 16 to 256 pixels and
//                      scalable (one square per pixel of the art)
// Build with `cmake --build build --target make_pictures`, then run
// `build/tools/make_pictures src/shell/resources`.
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The 16-colour palette, RGB; indices are the pixel values.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The values from 0 to 15 index kPalette. Clear lies outside it, so code that looks up a colour
// has to deal with Clear first.
enum Colour : std::uint8_t {
    Black = 0, Maroon = 1, Green = 2, Olive = 3, Navy = 4, Purple = 5, Teal = 6, Silver = 7,
    Grey = 8, Red = 9, Lime = 10, Yellow = 11, Blue = 12, Fuchsia = 13, Aqua = 14, White = 15,
    Clear = 255,
};

// Pixel-art letters: '.' is transparent.
Colour ColourOf(char c) {
    switch (c) {
    case 'k': return Black;
    case 'R': return Maroon;
    case 'o': return Olive;
    case 'n': return Navy;
    case 't': return Teal;
    case 's': return Silver;
    case 'g': return Grey;
    case 'r': return Red;
    case 'y': return Yellow;
    case 'b': return Blue;
    case 'c': return Aqua;
    case 'w': return White;
    // The dot ends up here, as does any letter without a case of its own.
    default: return Clear;
    }
}

// A picture with one byte per pixel, stored row by row from the top. In a picture 16 wide, (3, 2)
// is element 35. The at methods do not check their arguments, so callers must stay inside the
// picture.
struct Image {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;

    Image(int w, int h, Colour fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

using Art = std::vector<std::string_view>;

Image FromArt(const Art& art) {
    // The first row sets the width, so the art needs at least one row.
    Image image(static_cast<int>(art.front().size()), static_cast<int>(art.size()), Clear);
    for (int y = 0; y < image.height; ++y) {
        // The loop below reads width letters from each row, so a shorter row would be read past
        // its end. A wrong row ends the program before any picture is made from it.
        if (static_cast<int>(art[y].size()) != image.width) {
            std::fprintf(stderr, "pixel-art row %d has %zu columns, not %d\n", y, art[y].size(), image.width);
            std::exit(1);
        }
        for (int x = 0; x < image.width; ++x) image.at(x, y) = ColourOf(art[y][x]);
    }
    return image;
}

// Copies the opaque pixels of picture onto target at (left, top).
void Stamp(Image& target, const Image& picture, int left, int top) {
    // Nothing is clipped: left plus the picture's width and top plus its height must fit inside
    // the target.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != Clear) target.at(left + x, top + y) = picture.at(x, y);
}

// Light fills vanish from a greyed picture; everything else is drawn as its outline.
bool IsInk(std::uint8_t colour) {
    // The triangles of kCodeCounsel show the effect: the upper one loses its yellow filling and
    // keeps the black outline, while the lower one stays solid because red is ink.
    return colour != Clear && colour != White && colour != Silver && colour != Yellow && colour != Aqua &&
           colour != Lime && colour != Olive;
}

// The greyed picture: its ink in one colour at (left, top).
void StampInk(Image& target, const Image& picture, int left, int top, Colour colour) {
    // The picture's own colours only decide which pixels are drawn. Like Stamp, this does not
    // clip.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (IsInk(picture.at(x, y))) target.at(left + x, top + y) = colour;
}

// The six glyphs, 16 x 16, by button index.
const Art kCodeCounsel = {
    ".......kk.......", "......kyyk......", ".....kyyyyk.....", "....kyywyyyk....",
    "...kyywyyyyyk...", "..kyyyyyyyyyyk..", ".kkkkkkkkkkkkkk.", "................",
    ".......kk.......", "......krrk......", ".....krrrrk.....", "....krrwrrrk....",
    "...krrwrrrrrk...", "..krrrrrrrrrrk..", ".krrrrrrrrrrrrk.", "kkkkkkkkkkkkkkkk",
};
const Art kOpen = {
    "................", ".........kkk....", "........k...k.k.", ".............kk.",
    ".kkk........kkk.", "kwyyk...........", "kywyykkkkkkk....", "kwywywywywyk....",
    "kywykkkkkkkkkkkk", "kwykyyyyyyyyyyk.", "kykyyyyyyyyyyk..", "kkyyyyyyyyyyk...",
    "kkyyyyyyyyyk....", "kkkkkkkkkkk.....", "................", "................",
};
const Art kCodeLinker = {
    "......rr........", "......rr........", "......rr........", ".rrrrrrrrrrrr...",
    ".rrrrrrrrrrrr...", "......rr........", "......rr........", "......rr........",
    "......rr........", "................", "nn..........n...", "n.n..n....nn....",
    "nn..n.n...n.....", "n.n.nnn..nnn....", "n.n.n.....n.....", "n.n..nn...n.....",
};
const Art kCut = {
    "...n.......n....", "...n.......n....", "...nn.....nn....", "....n.....n.....",
    "....nn...nn.....", ".....n...n......", ".....nn.nn......", "......nnn.......",
    ".......n........", "......b.b.......", "....bbb.bbb.....", "...b..b.b..b....",
    "..b...b.b...b...", "..b...b.b...b...", "...b.b...b.b....", "....b.....b.....",
};
const Art kPage = {
    "kkkkkk...", "kcccckk..", "kcccckck.", "kcttttkkk", "kccccccck", "kcttttttk",
    "kccccccck", "kcttttttk", "kccccccck", "kcttttttk", "kkkkkkkkk",
};
const Art kClipboard = {
    "...kkkkk...", "kkkkgwgkkkk", "kookkkkkook", "koooooooook", "koooooooook",
    "koooooooook", "koooooooook", "koooooooook", "koooooooook", "koooooooook",
    "koooooooook", "koooooooook", "koooooooook", "kkkkkkkkkkk",
};
const Art kPastedPage = {
    "kkkkkkkk", "kwwwwwwk", "kwnnnnwk", "kwwwwwwk", "kwnnnnwk",
    "kwwwwwwk", "kwnnnnwk", "kwwwwwwk", "kwwwwwwk", "kkkkkkkk",
};

// The index is also the column in the strip, so changing the order here moves the buttons.
Image Glyph(int index) {
    switch (index) {
    case 0: return FromArt(kCodeCounsel);
    case 1: return FromArt(kOpen);
    case 2: return FromArt(kCodeLinker);
    case 3: return FromArt(kCut);
    case 4: {
        Image copy(16, 16, Clear);
        Stamp(copy, FromArt(kPage), 0, 0);
        // Stamped second, so this page lies over the first. At 9 x 11 pixels it ends at column 15
        // and row 16, just inside the 16 x 16 glyph.
        Stamp(copy, FromArt(kPage), 6, 5);
        return copy;
    }
    // Index 5 comes here, as would any other number.
    default: {
        Image paste(16, 16, Clear);
        Stamp(paste, FromArt(kClipboard), 0, 1);
        // The page goes over the clipboard's lower right part and ends exactly at the glyph's
        // bottom edge: 6 + 10 = 16.
        Stamp(paste, FromArt(kPastedPage), 7, 6);
        return paste;
    }
    }
}

// A 16 x 16 glyph centred in this size has a margin of 4 pixels at the sides and 3 above and
// below, which is where the raised glyph is stamped.
constexpr int kButtonWidth = 24;
constexpr int kButtonHeight = 22;

// A button face at (left, top) with a raised or sunken border.
void DrawFace(Image& strip, int left, int top, bool pressed) {
    // The edges are inclusive: the second button starts at 24 and ends at 47.
    const int right = left + kButtonWidth - 1;
    const int bottom = top + kButtonHeight - 1;
    // The whole cell is filled first and the border is drawn over it.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) strip.at(x, y) = Silver;
    // The light colours go on the top and left edges, the dark ones on the bottom and right.
    // Pressing swaps the two sets, which turns a raised border into a sunken one.
    const Colour outerLight = pressed ? Black : White;
    const Colour innerLight = pressed ? Grey : Silver;
    const Colour outerDark = pressed ? White : Black;
    const Colour innerDark = pressed ? Silver : Grey;
    for (int x = left; x <= right; ++x) {
        strip.at(x, top) = outerLight;
        strip.at(x, bottom) = outerDark;
        // The inner line stays one pixel away from both ends, or it would overwrite the outer
        // border.
        if (x > left && x < right) {
            strip.at(x, top + 1) = innerLight;
            strip.at(x, bottom - 1) = innerDark;
        }
    }
    // This runs after the horizontal edges and so decides the corners: the bottom left and top
    // right ones both end up dark.
    for (int y = top; y <= bottom; ++y) {
        strip.at(left, y) = y == bottom ? outerDark : outerLight;
        strip.at(right, y) = outerDark;
        if (y > top && y < bottom) {
            // The last inner row keeps the dark colour that the horizontal pass put there.
            strip.at(left + 1, y) = y == bottom - 1 ? innerDark : innerLight;
            strip.at(right - 1, y) = innerDark;
        }
    }
}

Image ToolbarStrip() {
    Image strip(6 * kButtonWidth, 3 * kButtonHeight, Silver);
    for (int index = 0; index < 6; ++index) {
        // One glyph serves all three rows of its column.
        const Image glyph = Glyph(index);
        const int left = index * kButtonWidth;
        DrawFace(strip, left, 0, false);
        Stamp(strip, glyph, left + 4, 3);
        DrawFace(strip, left, kButtonHeight, true);
        // One pixel further right and down than on the raised button, so the glyph seems to move
        // with the press.
        Stamp(strip, glyph, left + 5, kButtonHeight + 4);
        DrawFace(strip, left, 2 * kButtonHeight, false);
        // The white copy is drawn first, one pixel right and down; the grey copy then covers it
        // where they overlap. In the other order white would cover the grey.
        StampInk(strip, glyph, left + 5, 2 * kButtonHeight + 4, White);  // the etched look
        StampInk(strip, glyph, left + 4, 2 * kButtonHeight + 3, Grey);
    }
    return strip;
}

// Writes the low byte first whatever the machine's own byte order: 0x1234 becomes 34 12.
void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
// The low half goes first, which keeps the whole number little-endian.
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A 4-bit-per-pixel Windows bitmap, rows bottom-up.
std::string Bitmap16(const Image& image) {
    // Bitmap rows are padded to a multiple of 4 bytes. A width of 144 gives 576 bits, which is 18
    // words or 72 bytes.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(image.width) * 4 + 31) / 32) * 4;
    const std::uint32_t dataSize = rowBytes * static_cast<std::uint32_t>(image.height);
    // The pixels start behind the file header, the info header and 16 palette entries of 4 bytes,
    // at byte 118. With 66 rows of 72 bytes the strip's file has 4870 bytes.
    const std::uint32_t offset = 14 + 40 + 16 * 4;
    std::string out = "BM";
    Put32(out, offset + dataSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(image.width));
    // A positive height tells readers that the bottom row comes first, so it has to agree with the
    // loop that writes the rows.
    Put32(out, static_cast<std::uint32_t>(image.height));
    Put16(out, 1);
    // Four bits per pixel; rowBytes, the 16 palette entries and the packing of two pixels per byte
    // all depend on it.
    Put16(out, 4);
    // Zero means uncompressed pixels.
    Put32(out, 0);
    Put32(out, dataSize);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 16);
    Put32(out, 16);
    for (std::uint32_t rgb : kPalette) Put32(out, rgb);  // blue, green, red, 0 in little-endian order
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(rowBytes, '\0');
        for (int x = 0; x < image.width; ++x) {
            // The mask would turn Clear into 15, which is White. The strip holds no Clear pixels,
            // because it starts out Silver and the stamps skip them.
            const auto pixel = static_cast<unsigned char>(image.at(x, y) & 0x0F);
            // The left pixel of each pair takes the high half of the byte, so colours 4 and 9 make
            // 0x49. The row starts as zeros, which lets both halves be or-ed in.
            row[static_cast<std::size_t>(x / 2)] |= static_cast<char>(x % 2 == 0 ? pixel << 4 : pixel);
        }
        out += row;
    }
    return out;
}

// The program's icon: a quill over an open box.
const Art kIcon = {
    "...........................kkk..",
    "..........................kwwwk.",
    ".........................kwwwgk.",
    "........................kwwwwgk.",
    ".......................kwwwwggk.",
    "......................kwwwwwgk..",
    ".....................kwwwwwggk..",
    "....................kwwwwwwgk...",
    "...................kwwwwwwggk...",
    "..................kwwwwwwwgk....",
    ".................kwwwwwwwggk....",
    "................kwwwwwwwwgk.....",
    "...............kwwwwwwwggk......",
    "..............kwwwwwwwwgk.......",
    ".............kwwwwwwwggk........",
    "............kwkwwwwwgkk.........",
    "...........kwk.kwwggk...........",
    "..........kwk...kkkk............",
    ".........kkk....................",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    ".kyyyyyyykyyyyyyyyyyyyyyyyyyyyk.",
    "kyyyyyyykyyyyyyyyyyyyyyyyyyyyyyk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "kooooooooooooooooooooooooooooook",
    "kooooooooooookkkkkkooooooooooook",
    "koooooooooooky....ykoooooooooook",
    "koooooooooooky....ykoooooooooook",
    "kooooooooooookkkkkkooooooooooook",
    "kooooooooooooooooooooooooooooook",
    "kooooooooooooooooooooooooooooook",
    "kooooooooooooooooooooooooooooook",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
};

std::string Xpm(const Image& image, std::string_view name) {
    // Collects one letter per colour in the order they first appear: 'a' plus the palette index,
    // so Black is 'a' and White is 'p'. For the icon this gives "apild".
    std::string used;
    for (std::uint8_t p : image.pixels)
        if (p != Clear && used.find(static_cast<char>('a' + p)) == std::string::npos) used += static_cast<char>('a' + p);
    std::string out = "/* XPM */\nstatic const char* " + std::string(name) + "[] = {\n";
    // The values line holds width, height, number of colours and characters per pixel. The extra
    // colour is the transparent one, written as a space, so the icon's five colours give "32 32 6
    // 1".
    out += "\"" + std::to_string(image.width) + " " + std::to_string(image.height) + " " +
           std::to_string(used.size() + 1) + " 1\",\n\"  c None\",\n";
    for (char c : used) {
        // Room for "#RRGGBB" and its terminator, which take 8 characters.
        char colour[16];
        std::snprintf(colour, sizeof colour, "#%06X", static_cast<unsigned>(kPalette[static_cast<std::size_t>(c - 'a')]));
        out += "\"" + std::string(1, c) + " c " + colour + "\",\n";
    }
    for (int y = 0; y < image.height; ++y) {
        out += '"';
        for (int x = 0; x < image.width; ++x) out += image.at(x, y) == Clear ? ' ' : static_cast<char>('a' + image.at(x, y));
        // The last row gets no comma, as it ends the array.
        out += y + 1 < image.height ? "\",\n" : "\"\n";
    }
    return out + "};\n";
}

// The icon as an SVG: each horizontal run of one colour is one rectangle.
std::string Svg(const Image& image) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(image.width) +
                      "\" height=\"" + std::to_string(image.height) + "\" viewBox=\"0 0 " +
                      std::to_string(image.width) + " " + std::to_string(image.height) +
                      "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height; ++y) {
        // The loop has no step of its own; the body moves x to the end of the run.
        for (int x = 0; x < image.width;) {
            const std::uint8_t colour = image.at(x, y);
            // The end is exclusive, so end - x is the length of the run. The icon's first row has
            // 27 clear pixels, then three black ones, which become one rectangle at x 27 with
            // width 3.
            int end = x;
            while (end < image.width && image.at(end, y) == colour) ++end;
            // Clear runs are left out, which keeps the background transparent and keeps 255 away
            // from the palette.
            if (colour != Clear) {
                // With numbers of two digits a line takes 59 characters and the terminator, so
                // there is room to spare.
                char rect[96];
                std::snprintf(rect, sizeof rect, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%06X\"/>\n", x, y,
                              end - x, static_cast<unsigned>(kPalette[colour]));
                out += rect;
            }
            x = end;
        }
    }
    return out + "</svg>\n";
}

QImage ToQImage(const Image& image) {
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t colour = image.at(x, y);
            // The palette has no alpha, so it is set to opaque here; a pixel of 0 is fully
            // transparent. The test for Clear also guards the palette lookup.
            picture.setPixel(x, y, colour == Clear ? 0u : 0xFF000000u | kPalette[colour]);
        }
    return picture;
}

// The pixel art at size pixels: whole multiples keep its squares sharp; other sizes are
// smoothed down from the next multiple up.
QImage Scaled(const QImage& art, int size) {
    // Rounds size up to a multiple of the art's width. For art 32 wide, 48 becomes 64 and is
    // smoothed down, 16 becomes 32 and is smoothed down, and 128 stays as it is. Only the width is
    // used, so the art has to be square or it would be stretched.
    const int multiple = (size + art.width() - 1) / art.width() * art.width();
    const QImage sharp = art.scaled(multiple, multiple, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return multiple == size ? sharp : sharp.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool Write(const std::string& path, const std::string& bytes) {
    // Binary mode keeps bytes that happen to equal a line feed from being translated on Windows.
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // If the file cannot be opened, the stream is already in a failed state and the write does
    // nothing, so this one result covers both failures.
    return static_cast<bool>(file);
}

// Stops at the first size that fails and leaves the icons already written in place.
bool WriteThemeIcons(const std::string& folder, const Image& icon) {
    const QImage art = ToQImage(icon);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string sized = folder + "/" + std::to_string(size) + "x" + std::to_string(size);
        std::error_code error;
        // With the error argument a failure is reported instead of thrown. A folder that already
        // exists is not an error, so the tool can be run again over its own output.
        std::filesystem::create_directories(sized, error);
        if (error || !Scaled(art, size).save(QString::fromStdString(sized + "/quillbox.png"), "PNG")) return false;
    }
    return Write(folder + "/quillbox.svg", Svg(icon));
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage and 1 a failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // The pictures are written in order and the first failure skips the rest. FOLDER itself must
    // already exist, since Write creates no folders and only the icon sizes get theirs made.
    const bool written = Write(folder + "/toolbar_strip.bmp", Bitmap16(ToolbarStrip())) &&
                         Write(folder + "/quillbox.xpm", Xpm(FromArt(kIcon), "quillbox")) &&
                         WriteThemeIcons(folder + "/icons", FromArt(kIcon));
    if (!written) std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
    return written ? 0 : 1;
}
