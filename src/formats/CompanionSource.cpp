/*
 * Finds the source file that belongs to an .frx file and collects the offsets at which that source
 * refers to it. CompanionOffsets runs the whole path: it locates the companion, reads it and scans
 * its text for the file name followed by a colon and hex digits.
 */
#include "formats/CompanionSource.h"

#include "project/SourcePaths.h"
#include "project/SourceReader.h"
#include "base/Text.h"

#include <cctype>
#include <charconv>

namespace quillbox::formats {

namespace {

// Sixteen hex digits fill 64 bits exactly, so an accepted number cannot overflow.
constexpr std::size_t kMostHexDigits = 16;

std::optional<std::uint64_t> HexNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > kMostHexDigits) return std::nullopt;
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

// Where the offset starts when the name found at `at` is a reference: "NAME":, or NAME:
// after a blank or "=".
std::optional<std::size_t> OffsetStart(std::string_view source, std::size_t at, std::size_t nameSize) {
    // A name at the very start of the source is treated as if a blank stood before it.
    const char before = at == 0 ? ' ' : source[at - 1];
    const std::string_view after = source.substr(at + nameSize);
    // Skips the closing quote and the colon: in "Main.frx":0442 the digits start at 0442, which is
    // offset 1090.
    if (before == '"' && after.starts_with("\":")) return at + nameSize + 2;
    if ((before == ' ' || before == '=' || before == '\t') && after.starts_with(':')) return at + nameSize + 1;
    return std::nullopt;
}

}  // namespace

std::vector<std::uint64_t> OffsetsNamedIn(std::string_view source, std::string_view frxFileName) {
    // Positions found in the upper-cased copy are also used in source, so the copy must keep every
    // byte in its place.
    const std::string upperSource = text::UpperAscii(source);
    const std::string name = text::UpperAscii(frxFileName);
    std::vector<std::uint64_t> offsets;
    for (std::size_t at = upperSource.find(name); at != std::string::npos; at = upperSource.find(name, at + 1)) {
        const std::optional<std::size_t> digitsStart = OffsetStart(upperSource, at, name.size());
        if (!digitsStart) continue;
        std::size_t digitsEnd = *digitsStart;
        while (digitsEnd < source.size() && std::isxdigit(static_cast<unsigned char>(source[digitsEnd]))) ++digitsEnd;
        // A reference without digits, or with more than 16, is passed over. Offsets stay in source
        // order, and one named twice is listed twice.
        if (auto offset = HexNumber(source.substr(*digitsStart, digitsEnd - *digitsStart))) offsets.push_back(*offset);
    }
    return offsets;
}

std::optional<std::string> CompanionSourcePath(const host::FileSystem& files, std::string_view frxPath) {
    const std::string name = project::FileNameOf(frxPath);
    const std::size_t dot = name.rfind('.');
    const std::string base = project::FolderOf(frxPath) + name.substr(0, dot == std::string::npos ? name.size() : dot);
    // The order of the extensions decides which file wins when several exist beside the .frx file.
    for (std::string_view extension : project::kFormRuleExtensions)
        if (std::string candidate = base + std::string(extension); files.exists(candidate)) return candidate;
    return std::nullopt;
}

std::vector<std::uint64_t> CompanionOffsets(const host::FileSystem& files, std::string_view frxPath) {
    const std::optional<std::string> companion = CompanionSourcePath(files, frxPath);
    // No companion and an unreadable one both give an empty list, just like a source without
    // references.
    if (!companion) return {};
    const std::optional<std::string> source = files.readFile(*companion);
    if (!source) return {};
    return OffsetsNamedIn(*source, project::FileNameOf(frxPath));
}

}  // namespace quillbox::formats
