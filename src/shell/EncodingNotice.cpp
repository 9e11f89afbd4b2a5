#include "shell/EncodingNotice.h"

namespace quillbox::shell {

EncodingNotice::EncodingNotice(std::function<void(const std::string&)> choose, QWidget* parent)
    : QPushButton(parent) {
    setObjectName("cmdDetectedEncoding");
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // A click leaves the focus in the code: taken, it would pass on to whichever window
    // comes first when the notice hides, and that window would become the active one.
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(this, &QPushButton::clicked, this, [this, choose] { choose(offered_); });
}

void EncodingNotice::offer(const std::optional<std::string>& detected, const std::string& chosen) {
    offered_ = detected.value_or(std::string());
    const QString name = QString::fromStdString(offered_);
    setText("The code reads as " + name + ", not " + QString::fromStdString(chosen) + ": show it as " + name);
    setToolTip("Options > Encoding > " + name + " (kept as a setting)");
    setVisible(detected.has_value());
}

QString DetectedEncodingNote(const std::optional<std::string>& offered) {
    return offered ? " (code reads as " + QString::fromStdString(*offered) + ")" : QString();
}

}  // namespace quillbox::shell
