/*
 * Moves the print options between a PrintOptions record and one section of the settings store.
 * Loading and saving walk the same key table, so a check value is read under the key it was
 * written to; the header and footer are handled apart because they are text.
 */
#include "printing/PrintOptions.h"

#include "base/Text.h"
#include "shell/Settings.h"

namespace quillbox::printing {

namespace {

// The store finds keys ignoring letter case, so one spelling serves for reading and writing.
struct CheckKey {
    CheckValue PrintOptions::*value;
    std::string_view key;
    bool later = false;  // written only when on or already stored
};

constexpr CheckKey kCheckKeys[] = {
    {&PrintOptions::remarksItalic, "RemarksItalic"},
    {&PrintOptions::summary, "Summary"},
    {&PrintOptions::projectInfo, "ProjectInfo"},
    {&PrintOptions::selectedPrint, "SelectedPrint"},
    {&PrintOptions::procNewPage, "ProcNewPage"},
    {&PrintOptions::procFontBold, "ProcFontBold"},
    {&PrintOptions::procFontLarge, "ProcFontLarge"},
    {&PrintOptions::lineNumbers, "LineNumbers", true},
    {&PrintOptions::monospace, "Monospace", true},
    {&PrintOptions::syntaxStyles, "SyntaxStyles", true},
    {&PrintOptions::twoUp, "TwoUp", true},
};

// The character given as default comes back only when the key is missing, which tells an absent
// key from one stored empty or as 0.
bool IsStored(const host::SettingsStore& store, std::string_view key) {
    return store.read(kPrintOptionsSection, key, "\x01") != "\x01";
}

bool IsCheckValue(double number) { return number == 0 || number == 1 || number == 2; }

}  // namespace

void LoadPrintOptions(const host::SettingsStore& store, PrintOptions& options) {
    options.header = store.read(kPrintOptionsSection, "Header", options.header);
    options.footer = store.read(kPrintOptionsSection, "Footer", options.footer);
    for (const CheckKey& key : kCheckKeys) {
        // A missing key reads as 0 and so sets the option to 0; a number such as 3 or 1.5 fails
        // IsCheckValue and leaves the field alone.
        const double number = shell::ReadNumber(store.read(kPrintOptionsSection, key.key, "0"));
        if (IsCheckValue(number)) options.*key.value = static_cast<CheckValue>(number);
    }
}

PrintOptions LoadPrintOptions(const host::SettingsStore& store) {
    PrintOptions options;
    LoadPrintOptions(store, options);
    return options;
}

void SavePrintOptions(host::SettingsStore& store, const PrintOptions& options) {
    store.write(kPrintOptionsSection, "Header", text::TrimBlanks(options.header));
    store.write(kPrintOptionsSection, "Footer", text::TrimBlanks(options.footer));
    for (const CheckKey& key : kCheckKeys) {
        const CheckValue value = options.*key.value;
        // With TwoUp at 0 and no stored key nothing is written. If 1 was stored earlier, the 0
        // must be written, or the next load would turn the option on again.
        if (!key.later || value != 0 || IsStored(store, key.key))
            store.write(kPrintOptionsSection, key.key, std::to_string(value));
    }
}

}  // namespace quillbox::printing
