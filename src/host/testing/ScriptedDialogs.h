#pragma once

#include "host/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::host::testing {

// Answers message boxes and dialogs from a script and records what was asked. A
// message box asked with no scripted answer gets OK or No; a file, font or colour
// dialog with no scripted choice is cancelled.
class ScriptedDialogs final : public Dialogs {
public:
    void answerNext(Answer answer) { answers_.push_back(answer); }
    void chooseNextFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void acceptPrinterSetup(bool accept) { acceptPrinterSetup_ = accept; }
    void chooseNextFont(std::optional<FontChoice> font) { fonts_.push_back(std::move(font)); }
    void chooseNextColor(std::optional<std::int64_t> color) { colors_.push_back(color); }

    // What a font or colour dialog was asked: its title and preset.
    template <typename Preset>
    struct Request {
        std::string title;
        Preset current;
    };

    Answer ask(const Message& message) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    // Answered from the same script of chosen files as openFile, and recorded with them.
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    // Answered from the same script, and recorded with them as a request of that title
    // and folder.
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) override;
    bool printerSetup(const std::string& title) override;
    std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& current) override;
    std::optional<std::int64_t> chooseColor(const std::string& title, std::int64_t current) override;

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const std::vector<std::string>& printerSetupTitles() const { return printerSetupTitles_; }
    const std::vector<Request<FontChoice>>& fontRequests() const { return fontRequests_; }
    const std::vector<Request<std::int64_t>>& colorRequests() const { return colorRequests_; }
    // The texts of the messages asked so far.
    std::vector<std::string> messageTexts() const;

private:
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<FontChoice>> fonts_;
    std::deque<std::optional<std::int64_t>> colors_;
    bool acceptPrinterSetup_ = false;
    std::vector<Message> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<std::string> printerSetupTitles_;
    std::vector<Request<FontChoice>> fontRequests_;
    std::vector<Request<std::int64_t>> colorRequests_;
};

}  // namespace quillbox::host::testing
