#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QMimeData;

namespace quillbox::shell {

// The file of a drag that "&Open..." would open: the first local .MAK, .VBP, .FRM, .CTL,
// .DOB, .PAG, .DSR, .BAS, .CLS or .FRX file it carries (any letter case), or nothing.
std::optional<std::string> OpenableDroppedFile(const QMimeData& data);

// Takes drops of openable files on the widgets it watches (the main window, the text
// panes) and opens them once the drop is over, as "&Open..." would; refuses drops of
// other files.
class FileDrops : public QObject {
    Q_OBJECT
public:
    FileDrops(std::function<void(const std::string&)> open, QObject* parent);

    void watch(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const std::string&)> open_;
};

}  // namespace quillbox::shell
