#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace quillbox::host {
class FileSystem;
}

namespace quillbox::frx {

// Form9, "IconChanger": a modal window to pick an icon file (drive, folder and file
// lists; the file list shows "*.ico" files), see it, and replace the chosen icon of the
// FRX file with it. replace gets the chosen file's full path and says whether it was
// done; the window closes when it was.
class IconChangerWindow : public QDialog {
    Q_OBJECT
public:
    using Replace = std::function<bool(const std::string& iconPath)>;

    IconChangerWindow(const host::FileSystem& files, Replace replace, QWidget* parent = nullptr);

    // Shows the folder's sub-folders and icon files.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    // The chosen file's full name, empty when none is chosen.
    QString chosenFile() const;

private:
    void fillDrives();
    void fileChosen();
    void replaceChosen();

    const host::FileSystem& files_;
    Replace replace_;
    QString folder_;
    QComboBox* drives_;
    QListWidget* folders_;
    QListWidget* iconFiles_;
    QLabel* preview_;
};

}  // namespace quillbox::frx
