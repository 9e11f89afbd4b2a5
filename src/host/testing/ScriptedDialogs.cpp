/*
 * Stands in for the user in tests: callers queue up answers and choices, and the dialog calls take
 * them in the order queued. A call records its request before it looks at the script, so a
 * cancelled dialog is recorded too. Opening a file, saving one and choosing a folder draw on one
 * shared queue, so the script must list those choices in the order the code under test asks for
 * them.
 */
#include "host/testing/ScriptedDialogs.h"

namespace quillbox::host::testing {

namespace {

// The next scripted choice, or nothing (a cancel) when the script is used up.
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& script) {
    if (script.empty()) return std::nullopt;
    // A queued empty choice is used up like a path, so a cancel can be scripted between two
    // choices.
    std::optional<T> next = std::move(script.front());
    script.pop_front();
    return next;
}

}  // namespace

Answer ScriptedDialogs::ask(const Message& message) {
    messages_.push_back(message);
    if (answers_.empty()) return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    return Next(files_);
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    return Next(files_);
}

std::optional<std::string> ScriptedDialogs::chooseFolder(const std::string& title, const std::string& startFolder) {
    // The start folder goes in as the fifth field; the three between it and the title stay empty.
    fileRequests_.push_back({title, {}, {}, {}, startFolder});
    return Next(files_);
}

bool ScriptedDialogs::printerSetup(const std::string& title) {
    printerSetupTitles_.push_back(title);
    return acceptPrinterSetup_;
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const std::string& title, const FontChoice& current) {
    fontRequests_.push_back({title, current});
    return Next(fonts_);
}

std::optional<std::int64_t> ScriptedDialogs::chooseColor(const std::string& title, std::int64_t current) {
    colorRequests_.push_back({title, current});
    return Next(colors_);
}

std::vector<std::string> ScriptedDialogs::messageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages_) texts.push_back(message.text);
    return texts;
}

}  // namespace quillbox::host::testing
