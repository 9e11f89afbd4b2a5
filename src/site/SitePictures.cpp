#include "site/SitePictures.h"

#include "base/Text.h"
#include "frx/CompanionSource.h"
#include "frx/FrxListing.h"
#include "frx/PictureKind.h"
#include "project/SourcePaths.h"
#include "site/SitePages.h"

namespace quillbox::site {

namespace {

using frx::PictureKind;

std::string_view ExtensionOf(PictureKind kind) {
    switch (kind) {
        case PictureKind::Ico: return "ico";
        case PictureKind::Cur: return "cur";
        case PictureKind::Bmp: return "bmp";
        case PictureKind::Gif: return "gif";
        case PictureKind::Jpeg: return "jpg";
        case PictureKind::Wmf: return "wmf";
        case PictureKind::Emf: return "emf";
        case PictureKind::Invalid: break;
    }
    return {};
}

std::string FrxPathOf(std::string_view formPath) {
    return std::string(formPath.substr(0, formPath.size() - std::min<std::size_t>(3, formPath.size()))) + "frx";
}

class PictureWriter {
public:
    PictureWriter(SiteFolder& folder, const SourcePage& page, const MetafileDrawer& draw)
        : folder_(folder), stem_(page.page.substr(0, page.page.size() - 5)), draw_(draw) {}

    // The picture as the page shows it, written beside the pages.
    std::variant<ShownPicture, Failure> show(const std::string& text, std::string_view frx, const frx::FrxItem& item) {
        const std::optional<std::string_view> bytes = frx::PictureBytes(frx, item);
        const PictureKind kind = bytes ? frx::KindOfPicture(*bytes) : PictureKind::Invalid;
        ShownPicture shown{text + " (" + std::string(frx::PictureKindName(kind)), {}, false};
        if (kind == PictureKind::Invalid) {
            shown.caption += ")";
            return shown;
        }
        shown.caption += ", " + std::to_string(bytes->size()) + " bytes)";
        const std::string name = std::string(kPictureFolder) + "/" + stem_ + "-" + std::to_string(item.position) + ".";
        const bool metafile = kind == PictureKind::Wmf || kind == PictureKind::Emf;
        std::optional<std::string> png = metafile && draw_ ? draw_(*bytes) : std::nullopt;
        shown.file = name + (png ? "png" : std::string(ExtensionOf(kind)));
        shown.image = !metafile || png;
        if (std::optional<Failure> failure = folder_.write(shown.file, png ? *png : *bytes)) return *failure;
        return shown;
    }

private:
    SiteFolder& folder_;
    std::string stem_;
    const MetafileDrawer& draw_;
};

}  // namespace

std::variant<std::vector<ShownPicture>, Failure> WritePictures(const host::FileSystem& files, SiteFolder& folder,
                                                               const SourcePage& page, std::string_view formBytes,
                                                               const MetafileDrawer& draw) {
    const std::string frxPath = FrxPathOf(page.path);
    const std::optional<std::string> frx = files.readFile(frxPath);
    if (!frx) return std::vector<ShownPicture>{};
    const frx::FrxListing listing =
        frx::ListFrxPictures(*frx, frx::OffsetsNamedIn(formBytes, project::FileNameOf(frxPath)));
    PictureWriter writer(folder, page, draw);
    std::vector<ShownPicture> shown;
    for (const frx::FrxList list : {frx::FrxList::Icons, frx::FrxList::Graphics}) {
        for (const frx::ListEntry& entry : frx::ListEntries(listing, list)) {
            auto picture = writer.show(entry.text, *frx, entry.item);
            if (const Failure* failure = std::get_if<Failure>(&picture)) return *failure;
            shown.push_back(std::move(std::get<ShownPicture>(picture)));
        }
    }
    return shown;
}

}  // namespace quillbox::site
