#pragma once

#include "frx/FrxFile.h"
#include "frx/FrxWindow.h"
#include "shell/ListsOwner.h"
#include "shell/Services.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>

class QMdiSubWindow;

namespace quillbox::shell {
class ToolHost;
}

namespace quillbox::frx {

// Eye:FRX: opens an ".FRX" file in the Eye:FRX window, lists its pictures in the main
// window's toolbar lists, shows the one chosen, copies and saves it, and replaces an
// icon in the file. It owns the toolbar lists while its file is open.
class FrxCommand : public QObject, public shell::ListsOwner {
    Q_OBJECT
public:
    FrxCommand(shell::ToolHost& host, const shell::Services& services);

    // What the Edit menu's MCopy item reads, which tells what kind of picture is shown.
    static constexpr const char* kNothingShown = "&Copy to Clipboar";
    static constexpr const char* kIconShown = "Save Icon file";
    static constexpr const char* kGraphicShown = "Copy graphic to Clipboard";

    FrxWindow* window() const { return window_; }

    // ListsOwner: the file's icons and graphics.
    Labels listLabels() const override { return {"Icon:", "Graphx:"}; }
    std::vector<Entry> listEntries(List list) const override;
    void chooseEntry(List list, int index) override;
    // Copy comes with the lists and goes while an invalid entry is chosen.
    bool enablesCopy() const override { return !invalidChosen_; }
    void copy() override;

private:
    // The picture shown in Image1, as the file holds it.
    struct ShownPicture {
        std::string bytes;
        QImage image;
    };

    void openFrxFile(const std::string& path);
    void loadWindow();
    const std::vector<formats::ListEntry>& entriesOf(List list) const;
    void show(ShownPicture picture, const char* caption);
    // No picture: nothing to save or copy until one is shown.
    void showNothing();
    void unloadWindow();
    void copyOrSave();
    void copyGraphic();
    void saveShownPicture();
    void savePicture(const host::FileDialogRequest& dialog, const std::string& bytes);
    void replaceIcon();
    bool replaceWith(const formats::FrxItem& target, const std::string& iconPath);
    void exitProgram();
    void message(const std::string& text, host::MessageIcon icon, const char* title);
    std::string actionCaption() const;

    shell::ToolHost& host_;
    shell::Services services_;
    QPointer<FrxWindow> window_;
    QPointer<QMdiSubWindow> child_;
    std::optional<FrxFile> file_;
    std::optional<ShownPicture> shown_;
    std::vector<formats::ListEntry> icons_;
    std::vector<formats::ListEntry> graphics_;
    std::optional<std::size_t> chosenIcon_;
    bool invalidChosen_ = false;  // the "Icon:" entry chosen last, while the lists are the tool's
};

}  // namespace quillbox::frx
