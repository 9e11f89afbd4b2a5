/*
 * Converts bytes through an iconv descriptor that copies of a converter share; the last one closes
 * it. Both conversions run the same loop, which stops at a byte iconv rejects: one then appends a
 * substitute and resumes after that byte, the other gives up. The descriptor carries state, so
 * copies must not convert on two threads at once.
 */
#include "base/CodePageConverter.h"

#include "base/Text.h"

#include <cerrno>
#include <iconv.h>

namespace quillbox::text {

namespace {

std::string IconvName(const std::string& codePage) {
    if (EqualsIgnoringCase(codePage, "Shift_JIS")) return "CP932";
    if (EqualsIgnoringCase(codePage, "GBK")) return "CP936";
    if (EqualsIgnoringCase(codePage, "EUC-KR")) return "CP949";
    if (EqualsIgnoringCase(codePage, "Big5")) return "CP950";
    return codePage;
}

}  // namespace

struct CodePageConverter::Handle {
    iconv_t iconv;
    ~Handle() { iconv_close(iconv); }
};

std::variant<CodePageConverter, Failure> CodePageConverter::Open(const std::string& codePage, const char* target) {
    const iconv_t handle = iconv_open(target, IconvName(codePage).c_str());
    if (handle == reinterpret_cast<iconv_t>(-1)) return Failure{"Unknown encoding " + codePage};
    return CodePageConverter(std::shared_ptr<Handle>(new Handle{handle}));
}

bool CodePageConverter::convertUntilStopped(const char*& in, std::size_t& inLeft, std::string& out) const {
    // Returns the descriptor to its initial state, as an earlier conversion may have stopped
    // midway.
    iconv(handle_->iconv, nullptr, nullptr, nullptr, nullptr);
    char buffer[256];
    while (inLeft > 0) {
        char* next = buffer;
        std::size_t room = sizeof buffer;
        char* from = const_cast<char*>(in);
        const std::size_t done = iconv(handle_->iconv, &from, &inLeft, &next, &room);
        in = from;
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        // E2BIG means only that the buffer is full; its contents are already in out, so the loop
        // goes on.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
}

void CodePageConverter::convert(std::string_view bytes, std::string& out, const StandIn& standIn) const {
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    while (!convertUntilStopped(in, inLeft, out)) {
        // A stop leaves at least one byte unread, so in can be read here; skipping it guarantees
        // progress.
        standIn(out, static_cast<unsigned char>(*in));
        ++in;
        --inLeft;
    }
}

std::optional<std::string> CodePageConverter::convertWhole(std::string_view bytes) const {
    std::string out;
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    if (!convertUntilStopped(in, inLeft, out)) return std::nullopt;
    return out;
}

}  // namespace quillbox::text
