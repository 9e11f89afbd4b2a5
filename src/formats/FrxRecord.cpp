/*
 * Gives a record its display name: a fixed word for its kind, except that a picture is named by
 * its content.
 */
#include "formats/FrxRecord.h"

#include "formats/FrxListing.h"
#include "formats/PictureKind.h"

namespace quillbox::formats {

std::string RecordKindName(std::string_view file, const FrxRecord& record) {
    switch (record.kind) {
    case RecordKind::Picture: {
        // PictureBytes reads just the offset and size, so list and position are fillers; a picture
        // cut off by the file's end becomes "invalid".
        const std::optional<std::string_view> bytes = PictureBytes(file, {FrxList::Graphics, 0, record.dataOffset, record.dataSize});
        return std::string(PictureKindName(bytes ? KindOfPicture(*bytes) : PictureKind::Invalid));
    }
    case RecordKind::EmptyPicture: return "empty";
    case RecordKind::Text: return "text";
    case RecordKind::List: return "list";
    case RecordKind::Font: return "font";
    case RecordKind::Object: return "object";
    case RecordKind::Compound: return "compound";
    case RecordKind::Other: break;
    }
    return "other";
}

}  // namespace quillbox::formats
