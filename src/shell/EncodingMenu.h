#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QMenu;

namespace quillbox::shell {

// The "&Encoding" menu (mnuEncoding) at the end of the Options menu: one checkable item
// per encoding the host offers (mnuEncoding_ and the encoding's name), the chosen one
// checked, and above them, while the loaded code reads as another code page than the
// chosen one, "Detected: NAME" (mnuEncodingDetected). Choosing another hands its name to
// choose, which puts it in effect.
class EncodingMenu : public QObject {
    Q_OBJECT
public:
    EncodingMenu(QMenu& options, const std::string& chosen, std::function<void(const std::string&)> choose);

    // Checks the item of the encoding in effect.
    void showChosen(const std::string& chosen);
    // The detected code page the menu offers, if any.
    void showDetected(const std::optional<std::string>& detected);

private:
    QActionGroup* group_;
    QAction* detected_;
    std::string detectedName_;
};

}  // namespace quillbox::shell
