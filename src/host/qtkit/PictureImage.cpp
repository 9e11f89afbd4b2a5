#include "host/qtkit/PictureImage.h"

#include "host/LittleEndian.h"
#include "host/Metafile.h"
#include "host/qtkit/MetafilePlayer.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace quillbox::host {

namespace {

// The icon reader trusts the directory's planes and bit count, which cursors use for
// their hot spot and some icon writers leave at 0: takes them from each image's own
// header, and reads a cursor as an icon.
void NormaliseIconDirectory(QByteArray& data) {
    constexpr int kDirectorySize = 6, kEntrySize = 16;
    const std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
    const int count = static_cast<int>(U16At(bytes, 4).value_or(0));
    data[2] = 1;
    for (int i = 0; i < count; ++i) {
        const int entry = kDirectorySize + kEntrySize * i;
        const std::optional<std::uint32_t> imageAt = U32At(bytes, static_cast<std::size_t>(entry + 12));
        const std::optional<std::uint32_t> bitCount = imageAt ? U16At(bytes, *imageAt + 14) : std::nullopt;
        if (!bitCount || U32At(bytes, *imageAt) != 40u) continue;  // not a bitmap image (a PNG one keeps its entry)
        data[entry + 3] = 0;
        data[entry + 4] = 1, data[entry + 5] = 0;
        data[entry + 6] = static_cast<char>(*bitCount & 0xFF), data[entry + 7] = static_cast<char>(*bitCount >> 8);
    }
}

bool StartsLikeIconFile(const QByteArray& data) {
    return data.startsWith(QByteArray("\0\0\1\0", 4)) || data.startsWith(QByteArray("\0\0\2\0", 4));
}

}  // namespace

std::optional<DecodedPicture> DecodePicture(std::string_view bytes) {
    if (std::optional<Metafile> metafile = ReadMetafile(bytes)) {
        PlayedMetafile played = PlayMetafile(*metafile);
        return DecodedPicture{std::move(played.image), played.complete};
    }
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (!StartsLikeIconFile(data)) {
        QImage image;
        if (!image.loadFromData(data) || image.isNull()) return std::nullopt;
        return DecodedPicture{image};
    }
    NormaliseIconDirectory(data);
    // An icon file may hold several sizes: the largest shows best.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    QImage largest;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        if (!reader.jumpToImage(i) && i > 0) break;
        const QImage image = reader.read();
        if (!image.isNull() && image.width() * image.height() > largest.width() * largest.height()) largest = image;
    }
    if (largest.isNull()) return std::nullopt;
    return DecodedPicture{largest};
}

std::optional<QImage> PictureImage(std::string_view bytes) {
    std::optional<DecodedPicture> decoded = DecodePicture(bytes);
    if (!decoded) return std::nullopt;
    return std::move(decoded->image);
}

std::optional<std::string> PictureAsPng(std::string_view bytes) {
    const std::optional<QImage> image = PictureImage(bytes);
    if (!image) return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image->save(&buffer, "PNG")) return std::nullopt;
    return png.toStdString();
}

}  // namespace quillbox::host
