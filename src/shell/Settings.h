#pragma once

#include "host/SettingsStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quillbox::shell {

// A stored text read as a number: the decimal number its leading characters spell
// (blanks skipped), 0 when it does not start with one ("True" reads as 0).
double ReadNumber(std::string_view text);
// ReadNumber rounded to a whole number, a half to the even neighbour (12.5 -> 12).
std::int64_t ReadInteger(std::string_view text);
// "True" or a non-zero number is on; "False", "0" and anything else off.
bool ReadBoolean(std::string_view text);

// A window's position and size in twips.
struct WindowPlace {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The look of the source windows' text.
struct FontSettings {
    std::string name = "Arial";
    std::int64_t size = 10;
    bool italic = false;
    bool bold = false;
    std::int64_t color = 0;  // RGB value (red in the low byte); 0 is black and is not applied
};

struct Options {
    bool oneWindow = false;        // "Just one sourcecode window"
    bool keepSingleFiles = false;  // "Keep loaded single files in project window"
    bool showToolTips = false;     // "Show tooltips"
    bool syntaxColours = true;  // "Syntax colours": code coloured by token kind
    bool lineNumbers = false;   // "Line numbers": the file's line numbers beside the code
};

struct ShellSettings {
    bool recentFiles = false;  // the recent-project entries are filled at start
    WindowPlace mainWindow;
    bool tabbedWindows = false;  // the client area shows its windows as tabs
    FontSettings font;
    Options options;
    WindowPlace projectWindow;
};

// Reads the settings in their order; the windows' current places are the defaults, and
// code shows in codeFont (the system's fixed-width font) until a font is stored.
// The three options are read as a number first, so their default "True" reads as off.
ShellSettings LoadSettings(const host::SettingsStore& store, const WindowPlace& mainWindow,
                           const WindowPlace& projectWindow, std::string_view codeFont);

// "Save screen position": both windows' places, each value in plain decimal.
void SaveScreenPosition(host::SettingsStore& store, const WindowPlace& mainWindow,
                        const WindowPlace& projectWindow);

// The font of the text panes: "FontName", "FontSize" (decimal), "FontBold" and
// "FontItalic" ("True" or "False"). The colour on its own: "Color" (decimal).
void SaveFont(host::SettingsStore& store, const FontSettings& font);
void SaveColor(host::SettingsStore& store, std::int64_t color);
// "Tabbed windows" in "Main screen", as "1" or "0".
void SaveTabbedWindows(host::SettingsStore& store, bool tabbed);

// The three general options: "No MDI", "Keep single files" and "Show ToolTips", "1" or "0".
void SaveGeneralOptions(host::SettingsStore& store, const Options& options);

// How the source windows show code: "SyntaxColours" and "LineNumbers" in "Options", "1" or "0".
void SaveCodeView(host::SettingsStore& store, const Options& options);

// The encoding of the shown code: "Encoding" in "Options", the encoding's name
// ("Windows-1252" when none is stored).
std::string LoadEncoding(const host::SettingsStore& store);
void SaveEncoding(host::SettingsStore& store, std::string_view encoding);

}  // namespace quillbox::shell
