/*
 * Lays out a text block one character at a time, as a slow reference for the wrapping of printed
 * listings. Each turn of the outer loop fills buffer up to a CR LF or past the widest line, finds
 * the break, prints, and leaves p on the last character used, so that the loop's own step moves to
 * the next.
 */
#include "support/TextBlockOracle.h"

#include "base/Text.h"
#include "printing/TextBlock.h"

#include <string>

namespace quillbox::testing {

void PrintTextBlockByCharacters(printing::ListingPage& page, std::string_view text, double y, double x) {
    if (!page.printing()) return;
    std::string storage;
    text = text::EndingWithCrLf(text, storage);
    printing::StartBlock(page, y, x);
    const auto length = static_cast<long long>(text.size());
    std::string buffer;
    for (long long p = 0; p < length; ++p) {
        if (!page.printing()) return;
        bool lineEnded = false;
        do {
            buffer += text[static_cast<std::size_t>(p)];
            if (buffer.ends_with("\r\n")) {
                buffer.resize(buffer.size() - 2);
                page.makeRoomForLine();
                lineEnded = true;
                break;
            }
            ++p;
            page.pump.yield();
        } while (!(page.surface.textWidth(buffer) > printing::kWidestLine) && p < length);
        if (!lineEnded) {
            // p is one past the last character taken. In "ab cd", stepping back from 5 drops "d"
            // and "c" and stops with p on the blank at 2, so the next line begins with "c".
            if (buffer.back() == ' ') {
                --p;
            } else {
                const std::string remembered = buffer;
                const long long rememberedP = p;
                while (!buffer.empty()) {
                    --p;
                    if (buffer.back() == ' ') break;
                    buffer.pop_back();
                    page.pump.yield();
                }
                // With fewer than four characters left there is no useful break, so the full
                // buffer is restored and the word is cut where the line became too wide.
                if (buffer.size() < 4) {
                    buffer = remembered;
                    p = rememberedP - 1;
                }
            }
            page.makeRoomForLine();
        }
        printing::PrintBlockLine(page, buffer, x, lineEnded);
        buffer = lineEnded ? std::string() : std::string(printing::kContinuationPrefix);
        page.pump.yield();
    }
}

}  // namespace quillbox::testing
