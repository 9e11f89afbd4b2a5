/*
 * Turns the pictures in each form's FRX file into plain records for the site. For a form, the FRX
 * path is derived from the form's path, the offsets named in the form's text guide the scan of the
 * FRX, and each listed entry becomes a record. A form without a readable FRX and a source that is
 * no form both give an empty element.
 */
#include "compose/FormPictureList.h"

#include "frx/CompanionSource.h"
#include "frx/FrxListing.h"
#include "frx/PictureKind.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>

namespace quillbox::compose {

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

// Replaces the last three characters, so "main.frm" becomes "main.frx"; a path of three characters
// or fewer becomes just "frx".
std::string FrxPathOf(std::string_view formPath) {
    return std::string(formPath.substr(0, formPath.size() - std::min<std::size_t>(3, formPath.size()))) + "frx";
}

// An entry whose bytes can't be obtained is still listed, as Invalid with an empty extension and
// size 0. The flag after the extension is true only for the two metafile kinds.
site::ListedPicture Listed(std::string_view frx, const frx::ListEntry& entry) {
    const std::optional<std::string_view> bytes = frx::PictureBytes(frx, entry.item);
    const PictureKind kind = bytes ? frx::KindOfPicture(*bytes) : PictureKind::Invalid;
    return {entry.text,
            entry.item.position,
            std::string(frx::PictureKindName(kind)),
            std::string(ExtensionOf(kind)),
            kind == PictureKind::Wmf || kind == PictureKind::Emf,
            entry.item.dataOffset,
            bytes ? bytes->size() : 0};
}

site::FormPictures PicturesOf(const host::FileSystem& files, const std::string& formPath) {
    std::string frxPath = FrxPathOf(formPath);
    const std::optional<std::string> frx = files.readFile(frxPath);
    if (!frx) return {};
    // An unreadable form counts as empty text, so the FRX is scanned all the same.
    const std::string form = files.readFile(formPath).value_or(std::string());
    const frx::FrxListing listing = frx::ListFrxPictures(*frx, frx::OffsetsNamedIn(form, project::FileNameOf(frxPath)));
    // The path is moved away here, so its file name has to be taken before this.
    site::FormPictures listed{std::move(frxPath), {}};
    for (const frx::FrxList list : {frx::FrxList::Icons, frx::FrxList::Graphics})
        for (const frx::ListEntry& entry : frx::ListEntries(listing, list)) listed.pictures.push_back(Listed(*frx, entry));
    return listed;
}

}  // namespace

std::vector<site::FormPictures> ListFormPictures(const project::Project& project, const host::FileSystem& files) {
    std::vector<site::FormPictures> pictures;
    pictures.reserve(project.loadedSources.size());
    // Pushes one element per source, empty or not, so an index here matches the index in
    // loadedSources.
    for (const project::LoadedSource& source : project.loadedSources)
        pictures.push_back(project::IsFormRuleFile(source.entry) ? PicturesOf(files, source.path) : site::FormPictures{});
    return pictures;
}

}  // namespace quillbox::compose
