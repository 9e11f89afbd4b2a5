#include "compose/FormPictureList.h"

#include "formats/CompanionSource.h"
#include "formats/FrxListing.h"
#include "formats/PictureKind.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::compose {

namespace {

using formats::PictureKind;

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

site::ListedPicture Listed(std::string_view frx, const formats::ListEntry& entry) {
    const std::optional<std::string_view> bytes = formats::PictureBytes(frx, entry.item);
    const PictureKind kind = bytes ? formats::KindOfPicture(*bytes) : PictureKind::Invalid;
    return {entry.text,
            entry.item.position,
            std::string(formats::PictureKindName(kind)),
            std::string(ExtensionOf(kind)),
            kind == PictureKind::Wmf || kind == PictureKind::Emf,
            entry.item.dataOffset,
            bytes ? bytes->size() : 0};
}

site::FormPictures PicturesOf(const host::FileSystem& files, const std::string& formPath) {
    std::string frxPath = FrxPathOf(formPath);
    const std::optional<std::string> frx = files.readFile(frxPath);
    if (!frx) return {};
    const std::string form = files.readFile(formPath).value_or(std::string());
    const formats::FrxListing listing = formats::ListFrxPictures(*frx, formats::OffsetsNamedIn(form, project::FileNameOf(frxPath)));
    site::FormPictures listed{std::move(frxPath), {}};
    for (const formats::FrxList list : {formats::FrxList::Icons, formats::FrxList::Graphics})
        for (const formats::ListEntry& entry : formats::ListEntries(listing, list)) listed.pictures.push_back(Listed(*frx, entry));
    return listed;
}

}  // namespace

std::vector<site::FormPictures> ListFormPictures(const project::Project& project, const host::FileSystem& files) {
    std::vector<site::FormPictures> pictures;
    pictures.reserve(project.loadedSources.size());
    for (const project::LoadedSource& source : project.loadedSources)
        pictures.push_back(project::IsFormRuleFile(source.entry) ? PicturesOf(files, source.path) : site::FormPictures{});
    return pictures;
}

}  // namespace quillbox::compose
