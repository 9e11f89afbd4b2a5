#pragma once

#include "formats/FrxListing.h"
#include "host/FileSystem.h"

#include <string>
#include <string_view>

namespace quillbox::frx {

// Only an icon file of exactly this size fits an icon entry without moving the rest of
// the FRX file: a 32 x 32 pixel, 16-colour icon with one image.
inline constexpr std::uint64_t kReplaceableIconSize = 766;

enum class ReplacementOutcome {
    Replaced,
    TargetNotIconSize,   // the chosen entry's picture is not 766 bytes
    TargetPastEnd,       // the chosen entry's picture runs past the end of the FRX file
    TargetIsCursor,      // the chosen entry holds a cursor, which the icon list shows too
    FrxUnreadable,
    IconUnreadable,
    IconNotIconSize,     // the chosen icon file is not 766 bytes
    NotAnIcon,           // the chosen file is not an icon file
    FileChanged,         // the entry no longer holds the icon that was listed
    BackupFailed,
    WriteFailed,
};

// An icon as the listing showed it: where it is, and the SHA-1 of its bytes then.
struct ListedIcon {
    formats::FrxItem item;
    std::string sha1;  // empty when its bytes ran past the end of the file
};
ListedIcon ListedIconOf(std::string_view frxBytes, const formats::FrxItem& item);

struct ReplacementResult {
    ReplacementOutcome outcome = ReplacementOutcome::Replaced;
    std::string reason;  // the file service's reason, for the failures that have one
};

// Why the entry cannot take a new icon: Replaced when it can.
ReplacementOutcome CheckReplacementTarget(std::string_view frxBytes, const formats::FrxItem& target);

// Why the file cannot serve as the new icon: Replaced when it can.
ReplacementOutcome CheckReplacementIcon(std::string_view iconBytes);

// The backup kept beside the FRX file before it is first changed.
std::string BackupPathOf(std::string_view frxPath);

// Writes the icon file's 766 bytes over the entry's picture in one write. The FRX file
// is read and listed again and both checks run first; a refusal or a failure leaves it
// unchanged. Unless a complete backup exists already (a regular file of exactly that
// name, as long as the FRX file), the file's bytes are copied to BackupPathOf first.
// Just before the write the file is listed once more: the entry must still be a 766-byte
// icon with the listed bytes, or nothing is written.
ReplacementResult ReplaceIcon(host::FileSystem& files, std::string_view frxPath, const ListedIcon& target,
                              std::string_view iconPath);

// The message that tells the user why nothing was replaced; empty for Replaced.
std::string ReplacementMessage(const ReplacementResult& result, std::string_view frxPath, std::string_view iconPath);

}  // namespace quillbox::frx
