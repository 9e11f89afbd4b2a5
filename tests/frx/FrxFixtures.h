#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillbox::testing {

// Little-endian bytes of a number.
std::string Le(std::uint64_t value, int width);

// A 766-byte icon file: one 32 x 32 image, 16 colours, every pixel palette entry `shade`.
std::string SixteenColourIcon(std::uint8_t shade = 9);
// A 24-bit bitmap file of width x height pixels of one colour (red, green, blue).
std::string BitmapFile(int width, int height, std::uint32_t rgb = 0x3366CC);
// A placeable metafile of a filled rectangle on a 100 x 100 unit frame.
std::string RectangleMetafile();
// A metafile record: [size in words][function][parameters].
std::string MetafileRecord(std::uint16_t function, const std::string& parameters);
// A metafile of 100 x 100 units, an inch a side, that plays the records (an end record follows).
std::string PlaceableMetafile(const std::string& records);

// An entry of the old chain: [3-byte size][unused byte][data].
std::string OldEntry(std::string_view data);
// A record "lt\0\0" picture: [L]["lt\0\0"][N][data].
std::string Lt12Record(std::string_view data);
// A record holding a picture object: [L][class id]["lt\0\0"][N][data].
std::string ObjectRecord(std::string_view data);
// Any other record: [L][data]; also a text behind a 4-byte length.
std::string PlainRecord(std::string_view data);
// A text behind a 1-byte length, or behind FF and a 2-byte length.
std::string ShortTextRecord(std::string_view text);
std::string LongTextRecord(std::string_view text);
// List or ItemData: [count][longest item] then each item as [2-byte length][bytes].
std::string ListRecord(const std::vector<std::string>& items);
// A font object: [L][class id][version, charset, flags, weight, size in 1/10000 pt, name].
std::string FontRecord(std::string_view name, std::uint32_t tenThousandthsOfPoint, std::uint16_t weight, std::uint8_t flags);
// A control's property bag: [L][class id {B1E87400-01F9-11D0-B3DE-00A0C90F2731}][data].
std::string PropertyBagRecord(std::string_view data);

// Where the shared real files lie; tests that read them skip when they are not there.
std::string CorpusFrx(std::string_view name);
bool HaveCorpus();

}  // namespace quillbox::testing
