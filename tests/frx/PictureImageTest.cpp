#include "frx/FrxFile.h"
#include "frx/FrxFixtures.h"
#include "frx/PictureKind.h"
#include "host/local/LocalFileSystem.h"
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
        for (const frx::FrxItem& item : file->listing.items) {
            const auto bytes = frx::PictureBytes(file->bytes, item);
            const bool valid = bytes && frx::KindOfPicture(*bytes) != frx::PictureKind::Invalid;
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
