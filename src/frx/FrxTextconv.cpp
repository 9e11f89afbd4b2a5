/*
 * Turns the records of an FRX file into lines of text that can be compared. For each record the
 * walker hands over, Line() joins the fields, with DecodedText() choosing the formatter by kind,
 * and the line goes straight to the sink. Texts and font names pass through Escaped(), so a tab or
 * line break inside them cannot split a field or a line.
 */
#include "frx/FrxTextconv.h"

#include "base/Windows1252.h"
#include "formats/FrxRecords.h"
#include "formats/Sha1.h"

#include <algorithm>
#include <cstdio>

namespace quillbox::frx {

namespace {

std::string_view RecordBytes(std::string_view file, const formats::FrxRecord& record) {
    // A record may declare more bytes than the file has; the hash then covers those present, while
    // the size field still shows the declared number. The offset must not lie beyond the end.
    return file.substr(record.offset, std::min<std::uint64_t>(record.size, file.size() - record.offset));
}

// The text on one line: backslash, tab, CR, LF and other control characters escaped.
std::string Escaped(std::string_view bytes) {
    std::string out;
    // Control characters are looked for after the conversion to UTF-8, where the bytes of longer
    // characters are 0x80 or above and pass unchanged.
    for (char c : text::Utf8FromWindows1252(bytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (byte < 0x20 || byte == 0x7F) {
            // Four characters such as \x1F and the terminator.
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

std::string FontText(const formats::FontValue& font) {
    char size[32];
    // %g drops needless zeros, so sizes read 8.25pt or 12pt.
    std::snprintf(size, sizeof size, " %gpt weight %u", font.points, font.weight);
    std::string text = Escaped(font.name) + size;
    if (font.italic) text += " italic";
    if (font.underline) text += " underline";
    if (font.strikethrough) text += " strikethrough";
    return text;
}

std::string DecodedText(const formats::FrxRecord& record) {
    switch (record.kind) {
    case formats::RecordKind::Text:
    case formats::RecordKind::List: return Joined(record.texts);
    case formats::RecordKind::Font: return record.font ? FontText(*record.font) : std::string();
    case formats::RecordKind::Object: return record.classId;
    // These kinds have no text form and leave the field empty; a change in them shows through the
    // hash.
    case formats::RecordKind::Picture:
    case formats::RecordKind::EmptyPicture:
    case formats::RecordKind::Compound:
    case formats::RecordKind::Other: break;
    }
    return {};
}

// What a record holds leads its line and the offset comes last: a record that only moved,
// because one before it changed size, differs in its last field alone.
std::string Line(std::string_view file, const formats::FrxRecord& record) {
    char offset[9];
    std::snprintf(offset, sizeof offset, "%08llX", static_cast<unsigned long long>(record.offset));
    return formats::RecordKindName(file, record) + '\t' + std::to_string(record.size) + '\t' +
           formats::Sha1Hex(RecordBytes(file, record)) + '\t' + DecodedText(record) + '\t' + offset + '\n';
}

}  // namespace

void WriteTextconvLines(std::string_view file, ByteSink& out) {
    formats::ForEachFrxRecord(file, {}, [&](formats::FrxLayout, const formats::FrxRecord& record) { out.write(Line(file, record)); });
}

std::string TextconvLines(std::string_view file) {
    StringSink lines;
    WriteTextconvLines(file, lines);
    // The sink is local, so its text can be moved out instead of copied.
    return std::move(lines.text());
}

}  // namespace quillbox::frx
