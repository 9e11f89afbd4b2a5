#pragma once

#include <optional>
#include <string>

namespace quillbox::host {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Question, Stop };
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
};

// Message boxes and the common dialogs. Texts are UTF-8. Cancelling a dialog gives
// nothing (or false), which callers treat as doing nothing.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer ask(const Message& message) = 0;
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    // The printer setup dialog (printer, paper, orientation); false when cancelled.
    virtual bool printerSetup(const std::string& title) = 0;
};

}  // namespace quillbox::host
