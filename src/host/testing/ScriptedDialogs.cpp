#include "host/testing/ScriptedDialogs.h"

namespace quillbox::host::testing {

Answer ScriptedDialogs::ask(const Message& message) {
    messages_.push_back(message);
    if (answers_.empty()) return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    if (files_.empty()) return std::nullopt;
    std::optional<std::string> path = std::move(files_.front());
    files_.pop_front();
    return path;
}

bool ScriptedDialogs::printerSetup(const std::string& title) {
    printerSetupTitles_.push_back(title);
    return acceptPrinterSetup_;
}

std::vector<std::string> ScriptedDialogs::messageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages_) texts.push_back(message.text);
    return texts;
}

}  // namespace quillbox::host::testing
