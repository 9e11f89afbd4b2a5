#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbox::testing {

// Little-endian bytes of a number.
std::string Le(std::uint64_t value, int width);

// A 766-byte icon file: one 32 x 32 image, 16 colours, every pixel palette entry `shade`.
std::string SixteenColourIcon(std::uint8_t shade = 9);
// A 24-bit bitmap file of width x height pixels of one colour (red, green, blue).
std::string BitmapFile(int width, int height, std::uint32_t rgb = 0x3366CC);
// A placeable metafile of a filled rectangle on a 100 x 100 unit frame.
std::string RectangleMetafile();

// An entry of the old chain: [3-byte size][unused byte][data].
std::string OldEntry(std::string_view data);
// A record "lt\0\0" picture: [L]["lt\0\0"][N][data].
std::string Lt12Record(std::string_view data);
// A record holding a picture object: [L][class id]["lt\0\0"][N][data].
std::string ObjectRecord(std::string_view data);
// Any other record: [L][data].
std::string PlainRecord(std::string_view data);

// Where the shared real files lie; tests that read them skip when they are not there.
std::string CorpusFrx(std::string_view name);
bool HaveCorpus();

}  // namespace quillbox::testing
