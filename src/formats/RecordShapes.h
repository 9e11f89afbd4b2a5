#pragma once

#include "formats/FrxRecord.h"

#include <string_view>
#include <vector>

namespace quillbox::formats {

// Every shape a VB5/6 record at offset may have, most telling first: a picture, a font,
// a property bag, a list, an OLE object or blob, a text behind FF and a 2-byte length, behind
// a 4-byte and behind a 1-byte length, and any bytes behind a 4-byte length (a compound
// document when they start like one, as behind an OLE object's header). Only the three whose
// header proves their kind (a picture, a picture object, a font) may run past the end of the
// file.
std::vector<FrxRecord> RecordShapesAt(std::string_view file, std::uint64_t offset);

// Whether the bytes can be a text VB wrote: no control characters but tab, CR and LF.
bool IsTextLike(std::string_view bytes);

// Whether an entry's data starts like a VB5/6 picture record's: "lt\0\0" or the
// picture object's class id.
bool StartsLikeRecordPicture(std::string_view data);

}  // namespace quillbox::formats
