#include "frx/IconReplacement.h"

#include "formats/PictureKind.h"
#include "formats/Sha1.h"
#include "frx/FrxFile.h"

namespace quillbox::frx {

ReplacementOutcome CheckReplacementTarget(std::string_view frxBytes, const formats::FrxItem& target) {
    const std::optional<std::string_view> bytes = formats::PictureBytes(frxBytes, target);
    if (!bytes) return ReplacementOutcome::TargetPastEnd;
    if (formats::KindOfPicture(*bytes) == formats::PictureKind::Cur) return ReplacementOutcome::TargetIsCursor;
    if (target.declaredSize != kReplaceableIconSize) return ReplacementOutcome::TargetNotIconSize;
    return ReplacementOutcome::Replaced;
}

ReplacementOutcome CheckReplacementIcon(std::string_view iconBytes) {
    if (iconBytes.size() != kReplaceableIconSize) return ReplacementOutcome::IconNotIconSize;
    if (formats::KindOfPicture(iconBytes) != formats::PictureKind::Ico) return ReplacementOutcome::NotAnIcon;
    return ReplacementOutcome::Replaced;
}

// "Main.frx" gives "Main.frx.bak": the suffix is added and the old extension stays.
std::string BackupPathOf(std::string_view frxPath) { return std::string(frxPath) + ".bak"; }

ListedIcon ListedIconOf(std::string_view frxBytes, const formats::FrxItem& item) {
    const std::optional<std::string_view> bytes = formats::PictureBytes(frxBytes, item);
    return {item, bytes ? formats::Sha1Hex(*bytes) : std::string()};
}

namespace {

// True when the file, listed as it is now, still holds the listed icon at the listed place.
bool StillListed(const FrxFile& now, const ListedIcon& listed) {
    const std::optional<formats::FrxItem> item = now.itemAt(listed.item.position);
    if (!item || item->dataOffset != listed.item.dataOffset || item->declaredSize != kReplaceableIconSize) return false;
    const std::optional<std::string_view> bytes = formats::PictureBytes(now.bytes, *item);
    return bytes && formats::KindOfPicture(*bytes) == formats::PictureKind::Ico && formats::Sha1Hex(*bytes) == listed.sha1;
}

// A backup left by an earlier run counts only when it is whole: a failed run may have left a
// shorter one, and a folder, a link or a name in another letter case is none.
bool HasCompleteBackup(const host::FileSystem& files, std::string_view frxPath, std::size_t frxSize) {
    return files.exactRegularFileSize(BackupPathOf(frxPath)) == frxSize;
}

}  // namespace

ReplacementResult ReplaceIcon(host::FileSystem& files, std::string_view frxPath, const ListedIcon& target,
                              std::string_view iconPath) {
    const std::optional<FrxFile> frx = OpenFrxFile(files, frxPath);
    if (!frx) return {ReplacementOutcome::FrxUnreadable, {}};
    // Each check returns Replaced when it has no objection, so any other value ends the work here
    // with that value as the result.
    if (auto refusal = CheckReplacementTarget(frx->bytes, target.item); refusal != ReplacementOutcome::Replaced)
        return {refusal, {}};
    const std::optional<std::string> icon = files.readFile(iconPath);
    if (!icon) return {ReplacementOutcome::IconUnreadable, {}};
    if (auto refusal = CheckReplacementIcon(*icon); refusal != ReplacementOutcome::Replaced) return {refusal, {}};
    if (!StillListed(*frx, target)) return {ReplacementOutcome::FileChanged, {}};
    // A complete backup is kept, not renewed. Replacing in place leaves the file size unchanged,
    // so a second replacement finds the backup from the first, which still holds the bytes from
    // before both.
    if (!HasCompleteBackup(files, frxPath, frx->bytes.size()))
        if (std::optional<Failure> failure = files.writeFile(BackupPathOf(frxPath), frx->bytes))
            return {ReplacementOutcome::BackupFailed, failure->message};
    // The file is read and listed afresh because it may have changed while the icon was read and
    // the backup written; the first copy in memory would not show that.
    const std::optional<FrxFile> now = OpenFrxFile(files, frxPath);
    if (!now || !StillListed(*now, target)) return {ReplacementOutcome::FileChanged, {}};
    // Writes as many bytes as the target declares, since both sizes were compared with
    // kReplaceableIconSize. The record's header and the offsets of later records therefore stay
    // valid.
    if (std::optional<Failure> failure = files.writeAt(frxPath, target.item.dataOffset, *icon))
        return {ReplacementOutcome::WriteFailed, failure->message};
    return {};
}

std::string ReplacementMessage(const ReplacementResult& result, std::string_view frxPath, std::string_view iconPath) {
    const std::string frx(frxPath), icon(iconPath);
    switch (result.outcome) {
    case ReplacementOutcome::Replaced: return {};
    case ReplacementOutcome::TargetNotIconSize:
        return "This icon is not 766 bytes long in the FRX file; only a 766-byte icon can be replaced.";
    case ReplacementOutcome::TargetPastEnd:
        return "This icon runs past the end of the FRX file; it cannot be replaced.";
    case ReplacementOutcome::TargetIsCursor: return "This item is a cursor, not an icon; only an icon can be replaced.";
    case ReplacementOutcome::FrxUnreadable: return "Cannot read " + frx + ".";
    case ReplacementOutcome::IconUnreadable: return "Cannot read " + icon + ".";
    case ReplacementOutcome::IconNotIconSize:
        return icon + " is not 766 bytes long; only a 32 x 32 pixel, 16-colour icon fits.";
    case ReplacementOutcome::NotAnIcon: return icon + " is not an icon file.";
    case ReplacementOutcome::FileChanged: return "The file changed since it was listed; open it again";
    case ReplacementOutcome::BackupFailed:
        return result.reason + "; nothing was replaced.";
    case ReplacementOutcome::WriteFailed: return result.reason;
    }
    return {};
}

}  // namespace quillbox::frx
