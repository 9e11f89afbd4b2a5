#pragma once

#include "frx/FrxFile.h"
#include "frx/FrxWindow.h"
#include "shell/Services.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>

class QComboBox;
class QMdiSubWindow;

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::frx {

// Eye:FRX: opens an ".FRX" file in the Eye:FRX window, lists its pictures in the main
// window's toolbar lists, shows the one chosen, copies and saves it, and replaces an
// icon in the file.
class FrxCommand : public QObject {
    Q_OBJECT
public:
    FrxCommand(shell::ToolHost& host, const shell::Services& services);

    // What the Edit menu's MCopy item reads, which tells what kind of picture is shown.
    static constexpr const char* kNothingShown = "&Copy to Clipboar";
    static constexpr const char* kIconShown = "Save Icon file";
    static constexpr const char* kGraphicShown = "Copy graphic to Clipboard";

    FrxWindow* window() const { return window_; }

private:
    // The picture shown in Image1, as the file holds it.
    struct ShownPicture {
        std::string bytes;
        QImage image;
    };

    void openFrxFile(const std::string& path);
    void loadWindow();
    void fillLists();
    void choose(QComboBox& list, int index, const char* caption);
    void show(ShownPicture picture, const char* caption);
    void unloadWindow();
    void copyOrSave();
    void copyGraphic();
    void saveShownPicture();
    void savePicture(const host::FileDialogRequest& dialog, const std::string& bytes);
    void replaceIcon();
    bool replaceWith(const FrxItem& target, const std::string& iconPath);
    void exitProgram();
    void message(const std::string& text, host::MessageIcon icon, const char* title);
    std::string actionCaption() const;

    shell::ToolHost& host_;
    shell::Services services_;
    QPointer<FrxWindow> window_;
    QPointer<QMdiSubWindow> child_;
    std::optional<FrxFile> file_;
    std::optional<ShownPicture> shown_;
};

}  // namespace quillbox::frx
