/*
 * Decides whether a word is reserved by a binary search in a sorted table of lower-case words,
 * after lowering the word's ASCII letters.
 */
#include "syntax/VbTokenizer.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace quillbox::syntax {
namespace {

// Sorted, lower case: the reserved words of VB 3 to 6 and the directives.
constexpr std::array kKeywords = std::to_array<std::string_view>({
    "#const", "#else", "#elseif", "#end", "#if",
    "access", "addressof", "alias", "and", "any", "append", "as", "base", "binary",
    "boolean", "byref", "byte", "byval", "call", "case", "close", "compare", "const",
    "currency", "date", "decimal", "declare", "defbool", "defbyte", "defcur", "defdate",
    "defdbl", "defdec", "defint", "deflng", "defobj", "defsng", "defstr", "defvar", "dim",
    "do", "double", "each", "else", "elseif", "empty", "end", "enum", "eqv", "erase",
    "error", "event", "exit", "explicit", "false", "for", "friend", "function", "get",
    "global", "gosub", "goto", "if", "imp", "implements", "in", "input", "integer", "is",
    "let", "lib", "like", "line", "lock", "long", "loop", "lset", "me", "mod", "new",
    "next", "not", "nothing", "null", "object", "on", "open", "option", "optional", "or",
    "output", "paramarray", "preserve", "print", "private", "property", "public", "put",
    "raiseevent", "random", "read", "redim", "rem", "resume", "return", "rset", "seek",
    "select", "set", "shared", "single", "static", "step", "stop", "string", "sub", "then",
    "to", "true", "type", "typeof", "unlock", "until", "variant", "wend", "while", "with",
    "withevents", "write", "xor",
});
// Binary search misses words in an unsorted table without any error, so a misplaced entry stops
// the build here. The order is by byte: "#" comes before the letters, which puts the directives
// first, and "else" comes before "elseif".
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end()));

}  // namespace

// The whole word has to match: a directive needs its "#", and a type suffix is not stripped, so
// "String$" is no keyword though "String" is.
bool IsKeyword(std::string_view word) {
    const std::string lower = text::LowerAscii(word);
    return std::binary_search(kKeywords.begin(), kKeywords.end(), std::string_view(lower));
}

}  // namespace quillbox::syntax
