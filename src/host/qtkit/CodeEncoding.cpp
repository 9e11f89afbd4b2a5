/*
 * Converts source bytes to shown text and typed text back to bytes. A CodeEncoding holds one name,
 * settled in its constructor against the encodings Qt can both read and write. decode and
 * shownCharacterEnd ask ShownAsUtf8 about the whole text first and turn to the named encoding only
 * when it says no. encode goes by the name alone; EncodeUtf8 is there for UTF-8 text.
 */
#include "host/qtkit/CodeEncoding.h"

#include "base/Text.h"
#include "host/qtkit/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace quillbox::host {

namespace {

// The code pages of the sources met in practice, in the order the setting lists them.
constexpr const char* kCandidates[] = {
    "Windows-1252", "UTF-8",        "Shift_JIS",    "GBK",          "Big5",         "EUC-KR",
    "Windows-1250", "Windows-1251", "Windows-1253", "Windows-1254", "Windows-1255", "Windows-1256",
    "Windows-1257", "Windows-1258", "Windows-874",  "ISO-8859-1",   "ISO-8859-15",  "KOI8-R",
};

QByteArrayView ViewOf(std::string_view bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

std::string BytesOf(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }


// Returns the list's own spelling rather than the caller's, because isDefault compares names
// exactly.
std::string KnownName(std::string_view name) {
    const std::vector<std::string> available = AvailableCodeEncodings();
    const auto known = std::find_if(available.begin(), available.end(),
                                    [&](const std::string& offered) { return text::EqualsIgnoringCase(offered, name); });
    return known == available.end() ? kDefaultCodeEncoding : *known;
}

}  // namespace

std::vector<std::string> AvailableCodeEncodings() {
    std::vector<std::string> available;
    for (const char* name : kCandidates)
        if (QStringDecoder(name).isValid() && QStringEncoder(name).isValid()) available.emplace_back(name);
    return available;
}


CodeEncoding::CodeEncoding(std::string_view name) : name_(KnownName(name)) {}

bool CodeEncoding::isDefault() const { return name_ == kDefaultCodeEncoding; }

QString CodeEncoding::decode(std::string_view bytes) const {
    if (ShownAsUtf8(bytes)) return QString::fromUtf8(ViewOf(bytes));
    // Windows-1252 maps its undefined bytes to their own code points, so every byte
    // survives the way back.
    if (isDefault()) return FromWindows1252(bytes);
    QStringDecoder decoder(name_.c_str(), QStringDecoder::Flag::Stateless);
    return decoder.decode(ViewOf(bytes));
}

// How many bytes the character at `from` takes: the fewest that decode to one
// character, one when none do.
std::size_t CodeEncoding::characterLength(std::string_view bytes, std::size_t from) const {
    // A fresh stateless decoder for each length, so a cut character counts as an error instead of
    // waiting for more bytes. A surrogate pair is one character, though it takes two QChars.
    for (std::size_t length = 1; length <= 4 && from + length <= bytes.size(); ++length) {
        QStringDecoder decoder(name_.c_str(), QStringDecoder::Flag::Stateless);
        const QString character = decoder.decode(ViewOf(bytes.substr(from, length)));
        const bool one = character.size() == 1 || (character.size() == 2 && character[0].isHighSurrogate());
        if (one && character[0] != QChar::ReplacementCharacter) return length;
    }
    // Never 0, or the loop in shownCharacterEnd would not advance.
    return 1;
}

std::size_t CodeEncoding::shownCharacterEnd(std::string_view bytes, std::size_t at) const {
    if (at >= bytes.size()) return at;
    if (ShownAsUtf8(bytes)) {
        while (at < bytes.size() && text::IsUtf8Continuation(bytes[at])) ++at;
        return at;
    }
    if (isDefault()) return at;
    // A trail byte can look like a first byte, so the characters are counted from the start of the
    // text. With a two-byte character at 0, byte 1 gives 2, and byte 2 gives 2 as well.
    std::size_t end = 0;
    while (end < at) end += characterLength(bytes, end);
    return end;
}


std::string CodeEncoding::encode(const QString& text) const {
    if (isDefault()) return ToWindows1252(text);
    QStringEncoder encoder(name_.c_str(), QStringEncoder::Flag::Stateless);
    return BytesOf(encoder.encode(text));
}

std::string EncodeUtf8(const QString& text) { return BytesOf(text.toUtf8()); }

}  // namespace quillbox::host
