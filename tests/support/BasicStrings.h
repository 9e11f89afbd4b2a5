#pragma once

#include <string>
#include <string_view>

// The string operations the brute-force references are written in: positions count
// from 1 and 0 means "not found", so each reference reads like the rules it checks.
namespace quillbox::testing::basic {

inline constexpr std::string_view CrLf = "\r\n";

// Position of what in s, searching from start; 0 when absent or start is past the end.
inline std::size_t InStr(std::size_t start, std::string_view s, std::string_view what) {
    if (start < 1 || start > s.size()) return 0;
    const std::size_t at = s.find(what, start - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}
inline std::size_t InStr(std::string_view s, std::string_view what) { return InStr(1, s, what); }

inline std::string Mid(std::string_view s, std::size_t start, std::size_t length = std::string_view::npos) {
    if (start < 1 || start > s.size()) return {};
    return std::string(s.substr(start - 1, length));
}
inline std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

inline std::string Trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

inline std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}
inline std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

inline std::string StripSuffix(std::string_view s) {
    const char last = s.empty() ? '\0' : s.back();
    return std::string(last == '%' || last == '&' || last == '$' || last == '#' ? s.substr(0, s.size() - 1) : s);
}

// A recorded procedure name without the keywords a header leaves in front of it.
inline std::string DropKeywords(std::string N) {
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const std::string keyword : {"SUB ", "FUNCTION ", "PROPERTY ", "GET ", "LET ", "SET ", "STATIC "})
            if (UCase(Left(N, keyword.size())) == keyword) {
                N = Mid(N, keyword.size() + 1);
                dropped = true;
            }
    }
    return N;
}

}  // namespace quillbox::testing::basic
