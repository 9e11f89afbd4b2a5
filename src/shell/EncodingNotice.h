#pragma once

#include <QPushButton>

#include <functional>
#include <optional>
#include <string>

namespace quillbox::shell {

// cmdDetectedEncoding, at the status bar's right end: while the loaded code reads as an
// East Asian code page other than the encoding chosen, it says so, and a click chooses
// that code page. The setting changes only then, never by itself.
class EncodingNotice : public QPushButton {
    Q_OBJECT
public:
    EncodingNotice(std::function<void(const std::string&)> choose, QWidget* parent);

    // The detected code page offered over the chosen encoding; none hides the notice.
    void offer(const std::optional<std::string>& detected, const std::string& chosen);

private:
    std::string offered_;
};

// The caption's note for an offered code page: " (code reads as NAME)", or empty.
QString DetectedEncodingNote(const std::optional<std::string>& offered);

}  // namespace quillbox::shell
