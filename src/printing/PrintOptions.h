#pragma once

#include "host/SettingsStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbox::printing {

inline constexpr std::string_view kPrintOptionsSection = "CodeListing";
inline constexpr std::string_view kDefaultHeader = "QuillBox CodeListing ";
inline constexpr std::string_view kDefaultFooter = "Printed with QuillBox";

// A check box value: 0 unchecked, 1 checked, 2 greyed.
using CheckValue = std::int64_t;

// Whether a check value turns its option on: checked, not greyed.
inline bool IsOn(CheckValue value) { return value == 1; }

// The print options of the source listing, as the configuration window shows them.
struct PrintOptions {
    std::string header{kDefaultHeader};  // "Header id"; the listing adds a blank and the project's title
    std::string footer{kDefaultFooter};  // "Footer id"
    CheckValue remarksItalic = 0;        // "Rem lines italic"
    CheckValue summary = 0;              // "Print index"
    CheckValue projectInfo = 0;          // "Print project information"
    CheckValue selectedPrint = 0;        // "Print selected files only"
    CheckValue procNewPage = 0;          // "Procedure on new page"
    CheckValue procFontBold = 0;         // "Procedures bold"
    CheckValue procFontLarge = 0;        // "Procedures large font"
    CheckValue lineNumbers = 0;          // "Line numbers": each code line's file line number first
    CheckValue monospace = 0;            // "Monospaced code": code in Liberation Mono
    CheckValue syntaxStyles = 0;         // "Syntax styles": keywords bold, remarks italic
    CheckValue twoUp = 0;                // "Two pages per sheet": side by side, landscape
};

// Fills options from the store. A missing key keeps the value options hold (the texts
// shown, or 0 for a check value); a stored check value that is not 0, 1 or 2 is skipped.
void LoadPrintOptions(const host::SettingsStore& store, PrintOptions& options);
// The stored options over the defaults: what every print run uses.
PrintOptions LoadPrintOptions(const host::SettingsStore& store);
// Writes the header and footer with their surrounding blanks removed, then the seven
// check values in decimal, and the four later ones when on or already stored (so that a
// settings file that never had them stays as it was).
void SavePrintOptions(host::SettingsStore& store, const PrintOptions& options);

}  // namespace quillbox::printing
