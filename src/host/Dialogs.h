#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillbox::host {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Question, Information, Stop };
enum class Answer { Ok, Yes, No };

// A message box. A plain message has an OK button, no icon and the application title.
struct Message {
    std::string text;
    std::string title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// An open or save-as dialog. The filter is pairs of description and pattern separated
// by "|" ("Forms(*.FRM)|*.FRM|All file formats (*.*)|*.*"); patterns match any letter case.
struct FileDialogRequest {
    std::string title;
    std::string fileName;          // preset file name; a name with "*" presets nothing
    std::string defaultExtension;
    std::string filter;
    // The folder it starts in when fileName names none: the project's; empty for the last
    // one used.
    std::string folder;
};

// A font as the font dialog offers it: a name, a whole size in points, bold and italic.
struct FontChoice {
    std::string name;
    std::int64_t size = 10;
    bool bold = false;
    bool italic = false;
};

// Message boxes and the common dialogs. Texts are UTF-8. Cancelling a dialog gives
// nothing (or false), which callers treat as doing nothing.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer ask(const Message& message) = 0;
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    // The save-as dialog: the chosen path, which need not exist yet.
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
    // A folder chooser, in which the user may also make a new folder: the chosen folder.
    // It starts in startFolder (the project's), or with none in the last one used.
    virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) = 0;
    // The printer setup dialog (printer, paper, orientation); false when cancelled.
    virtual bool printerSetup(const std::string& title) = 0;
    // The font dialog over the screen fonts, preset with current.
    virtual std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& current) = 0;
    // The colour dialog; colours are RGB values with red in the low byte.
    virtual std::optional<std::int64_t> chooseColor(const std::string& title, std::int64_t current) = 0;
};

}  // namespace quillbox::host
