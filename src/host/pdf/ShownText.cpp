#include "host/pdf/ShownText.h"

#include "base/Text.h"
#include "base/Utf8.h"
#include "base/Windows1252.h"

#include <cerrno>
#include <iconv.h>

namespace quillbox::host::pdf {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The names Qt's converters read the way Windows writes these code pages (a backslash,
// not a yen sign, at 0x5C); iconv calls them by their Windows numbers.
std::string IconvName(const std::string& codePage) {
    if (text::EqualsIgnoringCase(codePage, "Shift_JIS")) return "CP932";
    if (text::EqualsIgnoringCase(codePage, "GBK")) return "CP936";
    if (text::EqualsIgnoringCase(codePage, "EUC-KR")) return "CP949";
    if (text::EqualsIgnoringCase(codePage, "Big5")) return "CP950";
    return codePage;
}

void AppendUtf8(std::u32string& out, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k) code = (code << 6) | (bytes[i + k] & 0x3F);
        out += code;
        i += length;
    }
}

}  // namespace

struct ShownText::Converter {
    iconv_t handle;
    bool singleByte;
    ~Converter() { iconv_close(handle); }
};

std::variant<ShownText, Failure> ShownText::For(const std::string& codePage) {
    if (text::EqualsIgnoringCase(codePage, "Windows-1252")) return ShownText(nullptr);
    const iconv_t handle = iconv_open("UTF-32LE", IconvName(codePage).c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) return Failure{"Unknown encoding " + codePage};
    std::shared_ptr<Converter> converter(new Converter{handle, false});
    ShownText shown(converter);
    converter->singleByte = shown.chosenLength("\x82\xA0", 0) == 1 && shown.chosenLength("\xA4\xA1", 0) == 1;
    return shown;
}

std::u32string ShownText::decode(std::string_view bytes) const {
    std::u32string out;
    out.reserve(bytes.size());
    if (text::ShownAsUtf8(bytes)) AppendUtf8(out, bytes);
    else if (!converter_) for (const char c : bytes) out += text::Windows1252CodePoint(static_cast<unsigned char>(c));
    else decodeChosen(out, bytes);
    return out;
}

void ShownText::decodeChosen(std::u32string& out, std::string_view bytes) const {
    iconv(converter_->handle, nullptr, nullptr, nullptr, nullptr);
    char32_t buffer[256];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* next = reinterpret_cast<char*>(buffer);
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(converter_->handle, &in, &inLeft, &next, &room);
        out.append(buffer, static_cast<std::size_t>(next - reinterpret_cast<char*>(buffer)) / sizeof(char32_t));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // A byte the code page leaves undefined.
        out += converter_->singleByte ? static_cast<char32_t>(static_cast<unsigned char>(*in)) : kReplacement;
        ++in;
        --inLeft;
        iconv(converter_->handle, nullptr, nullptr, nullptr, nullptr);
    }
}

std::size_t ShownText::characterEnd(std::string_view bytes, std::size_t at) const {
    if (at >= bytes.size()) return at;
    if (text::ShownAsUtf8(bytes)) {
        while (at < bytes.size() && text::IsUtf8Continuation(bytes[at])) ++at;
        return at;
    }
    if (!converter_ || converter_->singleByte) return at;
    std::size_t end = 0;
    while (end < at) end += chosenLength(bytes, end);
    return end;
}

// The fewest bytes from `from` on that make one character, one when none do.
std::size_t ShownText::chosenLength(std::string_view bytes, std::size_t from) const {
    for (std::size_t length = 1; length <= 4 && from + length <= bytes.size(); ++length) {
        iconv(converter_->handle, nullptr, nullptr, nullptr, nullptr);
        char32_t buffer[4];
        char* in = const_cast<char*>(bytes.data() + from);
        std::size_t inLeft = length;
        char* next = reinterpret_cast<char*>(buffer);
        std::size_t room = sizeof buffer;
        if (iconv(converter_->handle, &in, &inLeft, &next, &room) != static_cast<std::size_t>(-1) &&
            next - reinterpret_cast<char*>(buffer) == sizeof(char32_t))
            return length;
    }
    return 1;
}

}  // namespace quillbox::host::pdf
