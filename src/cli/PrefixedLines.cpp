/*
 * Holds back the start of each line until it differs from the prefix, completes it or ends in a
 * newline; the start then goes out, with the prefix first if it lacks it, and the rest of the line
 * passes straight through.
 */
#include "cli/PrefixedLines.h"

namespace quillbox::cli {

PrefixedLines::int_type PrefixedLines::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    if (inLine_) {
        inLine_ = character != '\n';
        return target_.sputc(character);
    }
    lineStart_ += character;
    if (character == '\n' || prefix_.compare(0, lineStart_.size(), lineStart_) != 0 || lineStart_.size() == prefix_.size())
        writeLineStart();
    return c;
}

int PrefixedLines::sync() {
    // A flush settles an unfinished start as it stands: with the prefix "ab: ", a pending "ab"
    // goes out as "ab: ab".
    if (!lineStart_.empty()) writeLineStart();
    return target_.pubsync();
}

void PrefixedLines::writeLineStart() {
    if (lineStart_ != prefix_) target_.sputn(prefix_.data(), static_cast<std::streamsize>(prefix_.size()));
    target_.sputn(lineStart_.data(), static_cast<std::streamsize>(lineStart_.size()));
    inLine_ = lineStart_.back() != '\n';
    lineStart_.clear();
}

}  // namespace quillbox::cli
