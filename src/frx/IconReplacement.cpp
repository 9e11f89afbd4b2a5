#include "frx/IconReplacement.h"

#include "frx/PictureKind.h"

namespace quillbox::frx {

ReplacementOutcome CheckReplacementTarget(std::string_view frxBytes, const FrxItem& target) {
    if (!PictureBytes(frxBytes, target)) return ReplacementOutcome::TargetPastEnd;
    if (target.declaredSize != kReplaceableIconSize) return ReplacementOutcome::TargetNotIconSize;
    return ReplacementOutcome::Replaced;
}

ReplacementOutcome CheckReplacementIcon(std::string_view iconBytes) {
    if (iconBytes.size() != kReplaceableIconSize) return ReplacementOutcome::IconNotIconSize;
    if (KindOfPicture(iconBytes) != PictureKind::Ico) return ReplacementOutcome::NotAnIcon;
    return ReplacementOutcome::Replaced;
}

std::string BackupPathOf(std::string_view frxPath) { return std::string(frxPath) + ".bak"; }

ReplacementResult ReplaceIcon(host::FileSystem& files, std::string_view frxPath, const FrxItem& target,
                              std::string_view iconPath) {
    const std::optional<std::string> frx = files.readFile(frxPath);
    if (!frx) return {ReplacementOutcome::FrxUnreadable, {}};
    if (auto refusal = CheckReplacementTarget(*frx, target); refusal != ReplacementOutcome::Replaced) return {refusal, {}};
    const std::optional<std::string> icon = files.readFile(iconPath);
    if (!icon) return {ReplacementOutcome::IconUnreadable, {}};
    if (auto refusal = CheckReplacementIcon(*icon); refusal != ReplacementOutcome::Replaced) return {refusal, {}};
    const std::string backup = BackupPathOf(frxPath);
    if (!files.exists(backup))
        if (std::optional<Failure> failure = files.writeFile(backup, *frx))
            return {ReplacementOutcome::BackupFailed, failure->message};
    if (std::optional<Failure> failure = files.writeAt(frxPath, target.dataOffset, *icon))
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
    case ReplacementOutcome::FrxUnreadable: return "Cannot read " + frx + ".";
    case ReplacementOutcome::IconUnreadable: return "Cannot read " + icon + ".";
    case ReplacementOutcome::IconNotIconSize:
        return icon + " is not 766 bytes long; only a 32 x 32 pixel, 16-colour icon fits.";
    case ReplacementOutcome::NotAnIcon: return icon + " is not an icon file.";
    case ReplacementOutcome::BackupFailed:
        return result.reason + "; nothing was replaced.";
    case ReplacementOutcome::WriteFailed: return result.reason;
    }
    return {};
}

}  // namespace quillbox::frx
