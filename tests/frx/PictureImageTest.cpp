#include "formats/PictureKind.h"
#include "frx/FrxFile.h"
#include "frx/FrxFixtures.h"
#include "host/local/LocalFileSystem.h"
#include "host/Metafile.h"
#include "host/qtkit/MetafilePlayer.h"
#include "host/qtkit/PictureImage.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quillbox;
using namespace quillbox::testing;

// Every picture of the shared files that the reader calls valid is shown, and every one
// it calls invalid is refused, so the batch listing and the window agree.
TEST(PictureImage, TheSharedFilesPicturesDecodeExactlyWhenTheirKindIsValid) {
    if (!HaveCorpus()) GTEST_SKIP() << "the shared real files are not here";
    host::LocalFileSystem files;
    int shown = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFrx(""))) {
        if (entry.path().extension() == ".txt") continue;
        const auto file = frx::OpenFrxFile(files, entry.path().string());
        ASSERT_TRUE(file);
        for (const formats::FrxItem& item : file->listing.items) {
            const auto bytes = formats::PictureBytes(file->bytes, item);
            const bool valid = bytes && formats::KindOfPicture(*bytes) != formats::PictureKind::Invalid;
            const auto image = bytes ? host::PictureImage(*bytes) : std::nullopt;
            EXPECT_EQ(image.has_value(), valid) << entry.path().filename() << " at " << item.position;
            shown += image.has_value();
        }
    }
    EXPECT_EQ(shown, 151);
}

TEST(PictureImage, MetafilesAreDrawnAndCursorsShownLikeIcons) {
    const std::optional<QImage> metafile = host::PictureImage(RectangleMetafile());
    ASSERT_TRUE(metafile);
    EXPECT_EQ(metafile->size(), QSize(96, 96));
    EXPECT_EQ(metafile->pixelColor(48, 48), QColor(Qt::red)) << "inside the rectangle";
    EXPECT_EQ(metafile->pixelColor(5, 5), QColor(Qt::white)) << "outside it";

    std::string cursor = SixteenColourIcon(4);
    cursor[2] = 2;
    const std::optional<QImage> shown = host::PictureImage(cursor);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), QSize(32, 32));
    EXPECT_FALSE(host::PictureImage("Caption text"));
    EXPECT_FALSE(host::PictureImage(BitmapFile(4, 4).substr(0, 20)));
}

namespace {

// A polyline of 50 points across the frame, drawn with the widest pen there is.
std::string WidePenPolyline() {
    std::string points = Le(50, 2);
    for (int i = 0; i < 50; ++i) points += Le(i * 2, 2) + Le(i % 2 ? 90 : 10, 2);
    return PlaceableMetafile(MetafileRecord(0x02FA, Le(0, 2) + Le(32767, 2) + Le(0, 2) + Le(0, 4)) +  // pen
                             MetafileRecord(0x012D, Le(0, 2)) + MetafileRecord(0x0325, points));
}

}  // namespace

TEST(PictureImage, AMetafileIsDrawnWithinItsBudgetAndSaysWhenItIsNotComplete) {
    const std::string bytes = RectangleMetafile();  // the records view these bytes
    const std::optional<host::Metafile> rectangle = host::ReadMetafile(bytes);
    ASSERT_TRUE(rectangle);
    const host::PlayedMetafile whole = host::PlayMetafile(*rectangle);
    EXPECT_TRUE(whole.complete);
    const host::PlayedMetafile cut = host::PlayMetafile(*rectangle, {.records = 4});  // the rectangle is record 5
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.image.size(), whole.image.size());
    EXPECT_EQ(cut.image.pixelColor(48, 48), QColor(Qt::white));  // what was drawn so far: nothing yet
    EXPECT_FALSE(host::PlayMetafile(*rectangle, {.time = std::chrono::milliseconds(-1)}).complete);

    // The widest pen paints no more than the frame: the whole picture is black.
    const std::optional<host::DecodedPicture> wide = host::DecodePicture(WidePenPolyline());
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->complete);
    EXPECT_EQ(wide->image.pixelColor(50, 50), QColor(Qt::black));
}
