/*
 * Finds the binary companion file of each form-like source and lists the pictures in it. For a
 * source that passes the form rule, PicturesOf locates the companion on disk, reads it together
 * with the form's text, and has the scan work with the offsets that the text names. Listed then
 * turns each entry found into a row for the site, with its kind, extension, offset and size.
 */
#include "compose/FormPictureList.h"

#include "base/Text.h"
#include "formats/CompanionSource.h"
#include "formats/FrxListing.h"
#include "formats/PictureKind.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <array>
#include <utility>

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

// The binary companion of each kind of source the form rule reads: a form's .frx, a user
// control's .ctx, a user document's .dox, a property page's .pgx, a designer's .dsx.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCompanions{
    {{"frm", "frx"}, {"ctl", "ctx"}, {"dob", "dox"}, {"pag", "pgx"}, {"dsr", "dsx"}}};

// The companion beside the source as it is on disk: its extension in the letter case of the
// source's, else in lower case, else in upper case; the first of these when none is there.
std::string CompanionPathOf(const host::FileSystem& files, std::string_view sourcePath) {
    const std::string_view extension = text::LastChars(sourcePath, 3);
    const auto companion = std::find_if(kCompanions.begin(), kCompanions.end(),
                                        [&](const auto& kind) { return text::EqualsIgnoringCase(extension, kind.first); });
    // The stem keeps its dot: "Main.frm" gives "Main." and then "Main.frx". An extension missing
    // from the table falls back to frx.
    const std::string stem(sourcePath.substr(0, sourcePath.size() - extension.size()));
    const std::string lower(companion == kCompanions.end() ? "frx" : companion->second);
    // The first letter alone decides, so "Main.Frm" counts as upper case and tries "Main.FRX"
    // first. The case matters where the file system tells the two apart.
    const bool upper = !extension.empty() && extension.front() >= 'A' && extension.front() <= 'Z';
    const std::string candidates[] = {stem + (upper ? text::UpperAscii(lower) : lower), stem + lower,
                                      stem + text::UpperAscii(lower)};
    for (const std::string& candidate : candidates)
        if (files.exists(candidate)) return candidate;
    return candidates[0];
}

site::ListedPicture Listed(std::string_view frx, const formats::ListEntry& entry) {
    // An entry whose bytes can't be taken from the file is still listed, as Invalid, without an
    // extension and with size 0.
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
    std::string frxPath = CompanionPathOf(files, formPath);
    const std::optional<std::string> frx = files.readFile(frxPath);
    if (!frx) return {};
    // A form that can't be read counts as empty text: the scan still runs, only without offsets
    // named by the form.
    const std::string form = files.readFile(formPath).value_or(std::string());
    const formats::FrxListing listing = formats::ListFrxPictures(*frx, formats::OffsetsNamedIn(form, project::FileNameOf(frxPath)));
    // The path is moved only here, after its file name has served to find the offsets above.
    site::FormPictures listed{std::move(frxPath), {}};
    for (const formats::FrxList list : {formats::FrxList::Icons, formats::FrxList::Graphics})
        for (const formats::ListEntry& entry : formats::ListEntries(listing, list)) listed.pictures.push_back(Listed(*frx, entry));
    return listed;
}

}  // namespace

std::vector<site::FormPictures> ListFormPictures(const project::Project& project, const host::FileSystem& files) {
    std::vector<site::FormPictures> pictures;
    pictures.reserve(project.loadedSources.size());
    // A source that is no form adds an empty entry, so that the place in this list stays the place
    // in loadedSources.
    for (const project::LoadedSource& source : project.loadedSources)
        pictures.push_back(project::IsFormRuleFile(source.entry) ? PicturesOf(files, source.path) : site::FormPictures{});
    return pictures;
}

}  // namespace quillbox::compose
