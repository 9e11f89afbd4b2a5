#include "printing/PrintOptions.h"

#include "base/Text.h"
#include "shell/Settings.h"

#include <cmath>

namespace quillbox::printing {

namespace {

struct CheckKey {
    CheckValue PrintOptions::*value;
    std::string_view written;
    std::string_view read;  // the project-information switch is read under another spelling
};

constexpr CheckKey kCheckKeys[] = {
    {&PrintOptions::remarksItalic, "RemarksItalic", "RemarksItalic"},
    {&PrintOptions::summary, "Summary", "Summary"},
    {&PrintOptions::projectInfo, "ProjectInfo", "Projectinfo"},
    {&PrintOptions::selectedPrint, "SelectedPrint", "SelectedPrint"},
    {&PrintOptions::procNewPage, "ProcNewPage", "ProcNewPage"},
    {&PrintOptions::procFontBold, "ProcFontBold", "ProcFontBold"},
    {&PrintOptions::procFontLarge, "ProcFontLarge", "ProcFontLarge"},
};

bool IsCheckValue(double number) { return number == 0 || number == 1 || number == 2; }

}  // namespace

void LoadPrintOptions(const host::SettingsStore& store, PrintOptions& options) {
    options.header = store.read(kPrintOptionsSection, "Header", options.header);
    options.footer = store.read(kPrintOptionsSection, "Footer", options.footer);
    for (const CheckKey& key : kCheckKeys) {
        const double number = shell::ReadNumber(store.read(kPrintOptionsSection, key.read, "0"));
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
    for (const CheckKey& key : kCheckKeys)
        store.write(kPrintOptionsSection, key.written, std::to_string(options.*key.value));
}

}  // namespace quillbox::printing
