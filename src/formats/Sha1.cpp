/*
 * Hashes a byte string in one call: bytes gather in a 64-byte block, each full block is folded
 * into five 32-bit words, and those words are printed as hexadecimal.
 */
#include "formats/Sha1.h"

#include <array>
#include <bit>
#include <cstdint>

namespace quillbox::formats {

namespace {

using Block = std::array<std::uint8_t, 64>;
using State = std::array<std::uint32_t, 5>;

void Compress(State& state, const Block& block) {
    std::array<std::uint32_t, 80> w{};
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | block[4 * i + 3];
    for (int i = 16; i < 80; ++i) w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    auto [a, b, c, d, e] = state;
    for (int i = 0; i < 80; ++i) {
        std::uint32_t f, k;
        if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999;
        else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1;
        else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
        else f = b ^ c ^ d, k = 0xCA62C1D6;
        const std::uint32_t next = std::rotl(a, 5) + f + e + k + w[i];
        // The shift runs from e back to a, so each value is read before it is overwritten; next
        // already holds what the old a and e gave.
        e = d, d = c, c = std::rotl(b, 30), b = a, a = next;
    }
    state[0] += a, state[1] += b, state[2] += c, state[3] += d, state[4] += e;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) {
    State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    Block block{};
    std::size_t filled = 0;
    auto feed = [&](std::uint8_t byte) {
        block[filled++] = byte;
        if (filled == block.size()) Compress(state, block), filled = 0;
    };
    for (char c : bytes) feed(static_cast<std::uint8_t>(c));
    const std::uint64_t bitLength = std::uint64_t{bytes.size()} * 8;
    // The 0x80 goes in first, so an input whose last block holds 56 bytes or more spills over:
    // with 60 bytes it makes 61, three zeros complete that block, and 56 more lead to the length
    // field of the next.
    feed(0x80);
    while (filled != 56) feed(0);
    // These eight bytes, highest first, fill places 56 to 63, so the last one triggers the final
    // Compress().
    for (int shift = 56; shift >= 0; shift -= 8) feed(static_cast<std::uint8_t>(bitLength >> shift));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint32_t word : state)
        for (int shift = 28; shift >= 0; shift -= 4) hex += kHex[(word >> shift) & 15];
    return hex;
}

}  // namespace quillbox::formats
