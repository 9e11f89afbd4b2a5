#include "site/CodeDecoder.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace quillbox::site {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The length of the UTF-8 sequence that starts with lead, 0 when lead cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsValidSequence(std::string_view s) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((at(i) & 0xC0) != 0x80) return false;
    if (s.size() == 3 && at(0) == 0xE0 && at(1) < 0xA0) return false;  // overlong
    if (s.size() == 3 && at(0) == 0xED && at(1) >= 0xA0) return false;  // surrogate
    if (s.size() == 4 && at(0) == 0xF0 && at(1) < 0x90) return false;  // overlong
    if (s.size() == 4 && at(0) == 0xF4 && at(1) >= 0x90) return false;  // past U+10FFFF
    return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
        if (length == 0 || i + length > bytes.size() || !IsValidSequence(bytes.substr(i, length))) return false;
        i += length;
    }
    return true;
}

struct CodeDecoder::Converter {
    iconv_t handle;
    ~Converter() { iconv_close(handle); }
};

std::variant<CodeDecoder, Failure> CodeDecoder::For(const std::string& codePage) {
    const iconv_t handle = iconv_open("UTF-8", codePage.c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) return Failure{"Unknown encoding " + codePage};
    return CodeDecoder(std::shared_ptr<Converter>(new Converter{handle}));
}

void CodeDecoder::startFile(std::string_view fileBytes) { utf8_ = IsValidUtf8(fileBytes); }

void CodeDecoder::appendUtf8(std::string& out, std::string_view bytes) const {
    if (utf8_ || IsAscii(bytes)) out += bytes;
    else convert(out, bytes);
}

std::string CodeDecoder::textAsUtf8(std::string_view bytes) const {
    std::string out;
    if (IsValidUtf8(bytes)) out = bytes;
    else convert(out, bytes);
    return out;
}

void CodeDecoder::convert(std::string& out, std::string_view bytes) const {
    iconv(converter_->handle, nullptr, nullptr, nullptr, nullptr);
    char buffer[256];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* next = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(converter_->handle, &in, &inLeft, &next, &room);
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // An invalid or cut-off character: one byte stands for it.
        out += kReplacement;
        ++in;
        --inLeft;
        iconv(converter_->handle, nullptr, nullptr, nullptr, nullptr);
    }
}

}  // namespace quillbox::site
