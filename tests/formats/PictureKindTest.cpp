/*
 * Feeds hand-built picture files to the functions that recognise and read them, and compares the
 * answers with known values. The kind must come from the bytes alone, and data that is cut short
 * must count as Invalid. The metafile and digest tests check fields and hashes that other code
 * builds on.
 */
#include "formats/PictureKind.h"
#include "formats/Sha1.h"
#include "frx/FrxFixtures.h"
#include "host/Metafile.h"

#include <gtest/gtest.h>

using namespace quillbox::formats;
using namespace quillbox::testing;

TEST(PictureKind, TellsPicturesByContentAndCutOffOnesAsInvalid) {
    const std::string icon = SixteenColourIcon(), bitmap = BitmapFile(3, 2), metafile = RectangleMetafile();
    std::string cursor = icon;
    cursor[2] = 2;
    // A 14-byte file header, then a 12-byte core header: its own size 12 and four 2-byte fields
    // for width, height, planes and bits per pixel. Pixels therefore start at 14 + 12 = 26, and
    // the declared file size is 26 + 6 = 32.
    const std::string os2Bitmap = "BM" + Le(26 + 6, 4) + Le(0, 4) + Le(26, 4) + Le(12, 4) + Le(1, 2) + Le(1, 2) +
                                  Le(1, 2) + Le(24, 2) + std::string(6, '\x7F');
    // The signature has to sit at offset 40, which is 4 + 36; the trailing 44 bytes bring the
    // header to 88.
    const std::string enhanced = Le(1, 4) + std::string(36, '\0') + " EMF" + std::string(44, '\0');
    // The cuts match the formats: 700 bytes stop inside the 766-byte icon, 22 is the length of the
    // placeable header, and 6 is the length of an end record. Strings with embedded zeros need an
    // explicit length, or they would end at the first zero.
    const struct {
        const char* what;
        std::string bytes;
        PictureKind kind;
    } cases[] = {
        {"icon", icon, PictureKind::Ico},
        {"cursor", cursor, PictureKind::Cur},
        {"icon whose image runs past the end", icon.substr(0, 700), PictureKind::Invalid},
        {"icon directory without images", std::string("\0\0\1\0\0\0", 6), PictureKind::Invalid},
        {"bitmap", bitmap, PictureKind::Bmp},
        {"bitmap with the old 12-byte header", os2Bitmap, PictureKind::Bmp},
        {"bitmap cut inside its header", bitmap.substr(0, 30), PictureKind::Invalid},
        {"GIF", "GIF89a" + std::string(20, '\0'), PictureKind::Gif},
        {"JPEG", "\xFF\xD8\xFF\xE0" + std::string(20, '\0'), PictureKind::Jpeg},
        {"placeable metafile", metafile, PictureKind::Wmf},
        {"plain metafile", metafile.substr(22), PictureKind::Wmf},
        {"metafile cut before its end record", metafile.substr(0, metafile.size() - 6), PictureKind::Invalid},
        {"enhanced metafile", enhanced, PictureKind::Emf},
        {"text", "Caption text", PictureKind::Invalid},
        {"nothing", "", PictureKind::Invalid},
    };
    for (const auto& c : cases) EXPECT_EQ(KindOfPicture(c.bytes), c.kind) << c.what;
}

TEST(Metafile, RecordsAndPlaceableBoundsAreRead) {
    const std::string bytes = RectangleMetafile();  // the records view these bytes
    const std::optional<quillbox::host::Metafile> metafile = quillbox::host::ReadMetafile(bytes);
    ASSERT_TRUE(metafile);
    ASSERT_TRUE(metafile->placeable);
    EXPECT_EQ(metafile->placeable->right, 100);
    EXPECT_EQ(metafile->placeable->unitsPerInch, 100);
    // The rectangle is the last of the five, so the end record that closes the file is not in the
    // list.
    ASSERT_EQ(metafile->records.size(), 5u);
    EXPECT_EQ(metafile->records[4].function, 0x041B);
    EXPECT_EQ(metafile->records[4].parameters.size(), 8u);
}

// The lengths exercise the padding. 56 bytes plus the marker and the 8-byte length overflow one
// 64-byte block, and 1,000,000 bytes fill exactly 15,625 blocks, which leaves the padding a block
// of its own.
TEST(Sha1, KnownDigests) {
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(Sha1Hex(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}
