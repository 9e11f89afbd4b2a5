/*
 * Writes an FRX file as text, one line for each record, so that two versions can be compared.
 * TextconvLines has the records read without any form offsets and passes each to Line, which joins
 * the columns: RecordKindName gives the kind, RecordBytes the bytes to hash, and DecodedText the
 * readable content. Text from the file goes through Escaped, so a tab or line break inside it
 * cannot split a column or a line.
 */
#include "frx/FrxTextconv.h"

#include "base/Windows1252.h"
#include "frx/FrxListing.h"
#include "frx/PictureKind.h"
#include "frx/Sha1.h"

#include <algorithm>
#include <cstdio>

namespace quillbox::frx {

namespace {

// Cuts the record at the end of the file: offset 90 with size 50 in a 100-byte file gives 10
// bytes. The offset must not lie past the end, or the subtraction wraps and substr throws.
std::string_view RecordBytes(std::string_view file, const FrxRecord& record) {
    return file.substr(record.offset, std::min<std::uint64_t>(record.size, file.size() - record.offset));
}

// The text on one line: backslash, tab, CR, LF and other control characters escaped.
std::string Escaped(std::string_view bytes) {
    std::string out;
    // The conversion to UTF-8 comes first. The bytes of its multi-byte characters are all 0x80 or
    // above, so none of the tests below matches them and they pass through whole.
    for (char c : text::Utf8FromWindows1252(bytes)) {
        // Where char is signed, a byte of 0x80 or above is negative and would pass for a control
        // character in the test against 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (byte < 0x20 || byte == 0x7F) {
            // Room for the backslash, the x, two digits and the closing zero: byte 0x01 becomes
            // \x01.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : " | ") + Escaped(items[i]);
    return out;
}

std::string FontText(const FontValue& font) {
    char size[32];
    // %g drops trailing zeros, so sizes read as "12pt" or "8.25pt".
    std::snprintf(size, sizeof size, " %gpt weight %u", font.points, font.weight);
    std::string text = Escaped(font.name) + size;
    if (font.italic) text += " italic";
    if (font.underline) text += " underline";
    if (font.strikethrough) text += " strikethrough";
    return text;
}

std::string DecodedText(const FrxRecord& record) {
    switch (record.kind) {
    case RecordKind::Text:
    case RecordKind::List: return Joined(record.texts);
    case RecordKind::Font: return record.font ? FontText(*record.font) : std::string();
    case RecordKind::Object: return record.classId;
    case RecordKind::Picture:
    case RecordKind::Other: break;
    }
    return {};
}

std::string Line(std::string_view file, const FrxRecord& record) {
    char offset[9];
    std::snprintf(offset, sizeof offset, "%08llX", static_cast<unsigned long long>(record.offset));
    // The size column is the declared size while the hash covers only the bytes present, so the
    // two differ in extent for a record that runs past the end.
    std::string line = std::string(offset) + '\t' + RecordKindName(file, record) + '\t' + std::to_string(record.size) +
                       '\t' + Sha1Hex(RecordBytes(file, record));
    // A text record keeps its last column even when the text is empty; for the other kinds an
    // empty result leaves the column out.
    if (std::string text = DecodedText(record); !text.empty() || record.kind == RecordKind::Text) line += '\t' + text;
    return line + '\n';
}

}  // namespace

std::string RecordKindName(std::string_view file, const FrxRecord& record) {
    switch (record.kind) {
    case RecordKind::Picture: {
        // PictureBytes uses only the data offset and size of the item, so the list and position
        // given here have no effect. A picture whose declared bytes are not all there is named as
        // PictureKind::Invalid.
        const std::optional<std::string_view> bytes = PictureBytes(file, {FrxList::Graphics, 0, record.dataOffset, record.dataSize});
        return std::string(PictureKindName(bytes ? KindOfPicture(*bytes) : PictureKind::Invalid));
    }
    case RecordKind::Text: return "text";
    case RecordKind::List: return "list";
    case RecordKind::Font: return "font";
    case RecordKind::Object: return "object";
    case RecordKind::Other: break;
    }
    return "other";
}

std::string TextconvLines(std::string_view file) {
    std::string lines;
    for (const FrxRecord& record : ReadFrxRecords(file, {}).records) lines += Line(file, record);
    return lines;
}

}  // namespace quillbox::frx
