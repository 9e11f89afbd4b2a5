#include "site/CodeDecoder.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace quillbox::site {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

struct CodeDecoder::Converter {
    iconv_t handle;
    ~Converter() { iconv_close(handle); }
};

std::variant<CodeDecoder, Failure> CodeDecoder::For(const std::string& codePage) {
    const iconv_t handle = iconv_open("UTF-8", codePage.c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) return Failure{"Unknown encoding " + codePage};
    return CodeDecoder(std::shared_ptr<Converter>(new Converter{handle}));
}

void CodeDecoder::startFile(std::string_view fileBytes) { utf8_ = text::IsValidUtf8(fileBytes); }

void CodeDecoder::appendUtf8(std::string& out, std::string_view bytes) const {
    if (utf8_ || IsAscii(bytes)) out += bytes;
    else convert(out, bytes);
}

std::string CodeDecoder::textAsUtf8(std::string_view bytes) const {
    std::string out;
    if (text::IsValidUtf8(bytes)) out = bytes;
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
