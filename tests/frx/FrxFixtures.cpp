/*
 * Builds small FRX files and the pictures inside them as byte strings, so that tests can work with
 * exact offsets and sizes. Everything rests on Le, which writes a number lowest byte first. The
 * picture builders give whole icon, bitmap and metafile files; the record builders put one
 * record's header in front of such a picture or of other data. Tests join the results without
 * padding, so a record starts where the one before it ends.
 */
#include "frx/FrxFixtures.h"

#include <algorithm>
#include <filesystem>

namespace quillbox::testing {

// Bytes beyond width are dropped, so Le(300, 1) gives 2C alone. Width may be at most 8, as a shift
// of 64 bits or more is undefined.
std::string Le(std::uint64_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string SixteenColourIcon(std::uint8_t shade) {
    constexpr int kSide = 32;
    // The file is 22 bytes of icon header, 40 here, 64 of palette, 512 of pixels and 128 of mask.
    // The height is doubled because an icon counts the mask's rows too.
    const std::string image = Le(40, 4) + Le(kSide, 4) + Le(2 * kSide, 4) + Le(1, 2) + Le(4, 2) + Le(0, 4) +
                              Le(512 + 128, 4) + Le(0, 4) + Le(0, 4) + Le(16, 4) + Le(0, 4);
    std::string palette;
    for (int i = 0; i < 16; ++i)
        palette += Le(i & 1 ? 0xC0 : 0, 1) + Le(i & 2 ? 0xC0 : 0, 1) + Le(i & 4 ? 0xC0 : 0, 1) + Le(0, 1);
    // Two pixels share a byte, so shade 9 fills with 99; a shade above 15 would spill into the
    // other pixel.
    const std::string pixels(512, static_cast<char>(shade << 4 | shade));
    const std::string mask(128, '\0');
    const std::string body = image + palette + pixels + mask;
    return Le(0, 2) + Le(1, 2) + Le(1, 2) + Le(kSide, 1) + Le(kSide, 1) + Le(16, 1) + Le(0, 1) + Le(1, 2) + Le(4, 2) +
           Le(body.size(), 4) + Le(22, 4) + body;
}

std::string BitmapFile(int width, int height, std::uint32_t rgb) {
    // Rows are padded to a multiple of 4 bytes: a width of 10 needs 30 and takes 32.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string row;
    for (int x = 0; x < width; ++x) row += Le(rgb & 0xFF, 1) + Le(rgb >> 8 & 0xFF, 1) + Le(rgb >> 16 & 0xFF, 1);
    row.resize(static_cast<std::size_t>(rowBytes), '\0');
    std::string pixels;
    for (int y = 0; y < height; ++y) pixels += row;
    const std::string info = Le(40, 4) + Le(width, 4) + Le(height, 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) +
                             Le(pixels.size(), 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
    return "BM" + Le(14 + info.size() + pixels.size(), 4) + Le(0, 4) + Le(14 + info.size(), 4) + info + pixels;
}

std::string MetafileRecord(std::uint16_t function, const std::string& parameters) {
    // The size counts its own 4 bytes and the function's 2 as 3 words, so parameters must have an
    // even length.
    return Le(3 + parameters.size() / 2, 4) + Le(function, 2) + parameters;
}

std::string PlaceableMetafile(const std::string& records) {
    const std::string body = records + MetafileRecord(0x0000, "");
    const std::string header = Le(1, 2) + Le(9, 2) + Le(0x0300, 2) + Le((18 + body.size()) / 2, 4) + Le(1, 2) +
                               Le(7, 4) + Le(0, 2);
    std::string placeable = "\xD7\xCD\xC6\x9A" + Le(0, 2) + Le(0, 2) + Le(0, 2) + Le(100, 2) + Le(100, 2) +
                            Le(100, 2) + Le(0, 4);
    std::uint16_t checksum = 0;
    // XOR of the ten 16-bit words before it. The casts to unsigned char keep a byte such as D7
    // from being sign-extended into the high half.
    for (std::size_t i = 0; i < placeable.size(); i += 2)
        checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(placeable[i]) |
                                               static_cast<unsigned char>(placeable[i + 1]) << 8);
    return placeable + Le(checksum, 2) + header + body;
}

std::string RectangleMetafile() {
    return PlaceableMetafile(MetafileRecord(0x020B, Le(0, 2) + Le(0, 2)) +              // window origin
                             MetafileRecord(0x020C, Le(100, 2) + Le(100, 2)) +          // window extent
                             MetafileRecord(0x02FC, Le(0, 2) + Le(0x0000FF, 4) + Le(0, 2)) +  // solid red brush
                             MetafileRecord(0x012D, Le(0, 2)) +                         // select it
                             MetafileRecord(0x041B, Le(80, 2) + Le(90, 2) + Le(20, 2) + Le(10, 2)));  // rectangle
}

std::string OldEntry(std::string_view data) { return Le(data.size(), 3) + '\0' + std::string(data); }

std::string Lt12Record(std::string_view data) {
    // The first length leaves out its own 4 bytes but counts the tag and the second length. The
    // tag needs its explicit 4, as a plain literal would end at the first zero.
    return Le(8 + data.size(), 4) + std::string("lt\0\0", 4) + Le(data.size(), 4) + std::string(data);
}

std::string ObjectRecord(std::string_view data) {
    static const std::string kClassId("\x04\x52\xE3\x0B\x91\x8F\xCE\x11\x9D\xE3\x00\xAA\x00\x4B\xB8\x51", 16);
    return Le(24 + data.size(), 4) + kClassId + std::string("lt\0\0", 4) + Le(data.size(), 4) + std::string(data);
}

std::string PlainRecord(std::string_view data) { return Le(data.size(), 4) + std::string(data); }

// Texts must stay below 255 bytes: a length of FF would read as the mark of the long form.
std::string ShortTextRecord(std::string_view text) { return Le(text.size(), 1) + std::string(text); }

std::string LongTextRecord(std::string_view text) { return "\xFF" + Le(text.size(), 2) + std::string(text); }

std::string ListRecord(const std::vector<std::string>& items) {
    // An empty list is the count alone, with no field for the longest item.
    if (items.empty()) return Le(0, 2);
    std::string body;
    std::size_t longest = 0;
    for (const std::string& item : items) body += Le(item.size(), 2) + item, longest = std::max(longest, item.size());
    return Le(items.size(), 2) + Le(longest, 2) + body;
}

std::string FontRecord(std::string_view name, std::uint32_t tenThousandthsOfPoint, std::uint16_t weight, std::uint8_t flags) {
    static const std::string kClassId("\x03\x52\xE3\x0B\x91\x8F\xCE\x11\x9D\xE3\x00\xAA\x00\x4B\xB8\x51", 16);
    const std::string body = kClassId + Le(1, 1) + Le(0, 2) + Le(flags, 1) + Le(weight, 2) + Le(tenThousandthsOfPoint, 4) +
                             Le(name.size(), 1) + std::string(name);
    return Le(body.size(), 4) + body;
}

std::string PropertyBagRecord(std::string_view data) {
    // The class id starts with a zero byte, so without the 16 the string would be empty.
    static const std::string kClassId("\x00\x74\xE8\xB1\xF9\x01\xD0\x11\xB3\xDE\x00\xA0\xC9\x0F\x27\x31", 16);
    return Le(16 + data.size(), 4) + kClassId + std::string(data);
}

std::string CorpusFrx(std::string_view name) { return std::string(QUILLBOX_CORPUS_DIR) + "/frx/" + std::string(name); }

bool HaveCorpus() { return std::filesystem::is_directory(CorpusFrx("")); }

}  // namespace quillbox::testing
