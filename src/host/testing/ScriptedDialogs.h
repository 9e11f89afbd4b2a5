#pragma once

#include "host/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace quillbox::host::testing {

// Answers message boxes and dialogs from a script and records what was asked. A
// message box asked with no scripted answer gets OK or No; a file dialog with no
// scripted path is cancelled.
class ScriptedDialogs final : public Dialogs {
public:
    void answerNext(Answer answer) { answers_.push_back(answer); }
    void chooseNextFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    void acceptPrinterSetup(bool accept) { acceptPrinterSetup_ = accept; }

    Answer ask(const Message& message) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    bool printerSetup(const std::string& title) override;

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const std::vector<std::string>& printerSetupTitles() const { return printerSetupTitles_; }
    // The texts of the messages asked so far.
    std::vector<std::string> messageTexts() const;

private:
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> files_;
    bool acceptPrinterSetup_ = false;
    std::vector<Message> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<std::string> printerSetupTitles_;
};

}  // namespace quillbox::host::testing
