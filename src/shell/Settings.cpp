/*
 * Translates between the text values of a settings store and the shell's typed settings. Numbers
 * and switches are loaded through tolerant readers, which yield 0 or off for text they cannot read
 * instead of failing. Saving writes numbers in decimal and switches as digits or words, and each
 * form has to suit the reader that LoadSettings uses for that key.
 */
#include "shell/Settings.h"

#include "base/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace quillbox::shell {

namespace {

constexpr std::string_view kMainScreen = "Main screen";
constexpr std::string_view kTabbedWindows = "Tabbed windows";
constexpr std::string_view kProjectWindow = "Project window";
constexpr std::string_view kOptions = "Options";
constexpr std::string_view kSyntaxColours = "SyntaxColours";
constexpr std::string_view kLineNumbers = "LineNumbers";

// The cast matters where char is signed: std::isdigit is undefined for the negative value that a
// byte above 127 would otherwise give.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the leading number: sign, digits, decimal point, digits, exponent.
std::size_t NumberLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i < s.size() && s[i] == '.') ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    // A sign or a point without digits is no number: for "-." digitsStart is 1 and i is 2, so the
    // result is 0, while ".5" passes with length 2.
    if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.')) return 0;
    // An exponent counts only when a digit follows it, so "2e" and "2e+" give length 1 and "2e+3x"
    // gives 4.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

std::string Number(std::int64_t value) { return std::to_string(value); }

// The current values go in as default text and come back through the same parser. A stored text
// that is not a number therefore becomes 0, not the current value.
WindowPlace ReadPlace(const host::SettingsStore& store, std::string_view section, const WindowPlace& current) {
    auto read = [&](std::string_view key, std::int64_t value) {
        return ReadInteger(store.read(section, key, Number(value)));
    };
    WindowPlace place;
    place.left = read("Left", current.left);
    place.top = read("Top", current.top);
    place.width = read("Width", current.width);
    place.height = read("Height", current.height);
    return place;
}

void WritePlace(host::SettingsStore& store, std::string_view section, const WindowPlace& place) {
    store.write(section, "Left", Number(place.left));
    store.write(section, "Top", Number(place.top));
    store.write(section, "Width", Number(place.width));
    store.write(section, "Height", Number(place.height));
}

// A stored "True" reads as off here, just like the default; only a non-zero number turns the
// option on. With ReadBoolean instead, the default would switch all three options on.
bool ReadOption(const host::SettingsStore& store, std::string_view key) {
    return ReadNumber(store.read(kOptions, key, "True")) != 0;
}

}  // namespace

double ReadNumber(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    std::string number(s.substr(0, NumberLength(s)));
    if (number.empty()) return 0;
    // std::from_chars accepts a leading minus but not a plus.
    if (number.front() == '+') number.erase(0, 1);
    // Stays 0 when the number is out of range for a double, as with "1e999", because
    // std::from_chars then leaves its target unchanged.
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::int64_t ReadInteger(std::string_view text) { return std::llrint(ReadNumber(text)); }

bool ReadBoolean(std::string_view text) {
    if (text::EqualsIgnoringCase(text::TrimBlanks(text), "True")) return true;
    return ReadNumber(text) != 0;
}

ShellSettings LoadSettings(const host::SettingsStore& store, const WindowPlace& mainWindow,
                           const WindowPlace& projectWindow, std::string_view codeFont) {
    ShellSettings settings;
    // The first entry alone decides, and one that holds only blanks counts as none.
    settings.recentFiles = !text::TrimBlanks(store.read("Recent files", "project1", "")).empty();
    settings.mainWindow = ReadPlace(store, kMainScreen, mainWindow);
    settings.tabbedWindows = ReadBoolean(store.read(kMainScreen, kTabbedWindows, "0"));
    FontSettings& font = settings.font;
    font.name = store.read(kMainScreen, "FontName", codeFont);
    font.size = ReadInteger(store.read(kMainScreen, "FontSize", "10"));
    font.italic = ReadBoolean(store.read(kMainScreen, "FontItalic", "0"));
    font.bold = ReadBoolean(store.read(kMainScreen, "FontBold", "0"));
    font.color = ReadInteger(store.read(kMainScreen, "Color", "0"));
    settings.options.oneWindow = ReadOption(store, "No MDI");
    settings.options.keepSingleFiles = ReadOption(store, "Keep single files");
    settings.options.showToolTips = ReadOption(store, "Show ToolTips");
    // These two go through ReadBoolean, so a stored "True" would turn them on, unlike the three
    // options above.
    settings.options.syntaxColours = ReadBoolean(store.read(kOptions, kSyntaxColours, "1"));
    settings.options.lineNumbers = ReadBoolean(store.read(kOptions, kLineNumbers, "0"));
    settings.projectWindow = ReadPlace(store, kProjectWindow, projectWindow);
    return settings;
}

void SaveScreenPosition(host::SettingsStore& store, const WindowPlace& mainWindow,
                        const WindowPlace& projectWindow) {
    WritePlace(store, kMainScreen, mainWindow);
    WritePlace(store, kProjectWindow, projectWindow);
}

std::string LoadEncoding(const host::SettingsStore& store) { return store.read(kOptions, "Encoding", "Windows-1252"); }

void SaveEncoding(host::SettingsStore& store, std::string_view encoding) { store.write(kOptions, "Encoding", encoding); }

void SaveCodeView(host::SettingsStore& store, const Options& options) {
    store.write(kOptions, kSyntaxColours, options.syntaxColours ? "1" : "0");
    store.write(kOptions, kLineNumbers, options.lineNumbers ? "1" : "0");
}

void SaveFont(host::SettingsStore& store, const FontSettings& font) {
    // The words work because LoadSettings reads both flags with ReadBoolean; ReadNumber alone
    // would take "True" as 0.
    auto truth = [](bool on) { return on ? "True" : "False"; };
    store.write(kMainScreen, "FontName", font.name);
    store.write(kMainScreen, "FontSize", Number(font.size));
    store.write(kMainScreen, "FontBold", truth(font.bold));
    store.write(kMainScreen, "FontItalic", truth(font.italic));
}

void SaveColor(host::SettingsStore& store, std::int64_t color) { store.write(kMainScreen, "Color", Number(color)); }

void SaveTabbedWindows(host::SettingsStore& store, bool tabbed) {
    store.write(kMainScreen, kTabbedWindows, tabbed ? "1" : "0");
}

// Digits are required here: ReadOption would load the word "True" as off.
void SaveGeneralOptions(host::SettingsStore& store, const Options& options) {
    store.write(kOptions, "No MDI", options.oneWindow ? "1" : "0");
    store.write(kOptions, "Keep single files", options.keepSingleFiles ? "1" : "0");
    store.write(kOptions, "Show ToolTips", options.showToolTips ? "1" : "0");
}

}  // namespace quillbox::shell
