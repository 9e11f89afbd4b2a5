/*
 * Lets the user walk through folders, see an icon file and hand it over for replacement. Choosing
 * a drive or opening a folder leads to setFolder, which refills both lists; choosing a file leads
 * to fileChosen, which draws the preview. The Replace button passes the chosen path to the
 * callback given to the constructor, and the dialog itself never writes a file. folder_ and the
 * file list belong together, because chosenFile joins the two into a path.
 */
#include "frx/IconChangerWindow.h"

#include "host/FileSystem.h"
#include "host/qtkit/PictureImage.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox::frx {

namespace {

// The item data under this role holds the folder's path, since the visible text is only an
// indented name.
constexpr int kFolderRole = Qt::UserRole;

QPushButton* AddButton(QWidget& parent, const char* name, const char* caption) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them while it is meant to open a folder in the list.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Only a reference to files is kept, so the file system must outlive the window. The replace
// callback is moved in and stays with the window.
IconChangerWindow::IconChangerWindow(const host::FileSystem& files, Replace replace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), files_(files),
      replace_(std::move(replace)) {
    setObjectName("Form9");
    setWindowTitle("IconChanger");
    setModal(true);

    auto* frame = new QGroupBox("File selector", this);
    frame->setObjectName("Frame1");
    drives_ = new QComboBox(frame);
    drives_->setObjectName("Drive1");
    folders_ = new QListWidget(frame);
    folders_->setObjectName("Dir1");
    iconFiles_ = new QListWidget(frame);
    iconFiles_->setObjectName("File1");
    auto* lists = new QGridLayout(frame);
    lists->addWidget(folders_, 0, 0);
    lists->addWidget(iconFiles_, 0, 1, 2, 1);
    lists->addWidget(drives_, 1, 0);

    preview_ = new QLabel(this);
    preview_->setObjectName("Image1");
    preview_->setFixedSize(64, 64);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    auto* previewCaption = new QLabel("Preview", this);
    previewCaption->setObjectName("Label1");
    QPushButton* replaceButton = AddButton(*this, "Command2", "Replace");
    QPushButton* cancelButton = AddButton(*this, "Command1", "Cancel");
    auto* side = new QVBoxLayout;
    side->addWidget(previewCaption, 0, Qt::AlignHCenter);
    side->addWidget(preview_, 0, Qt::AlignHCenter);
    side->addStretch();
    side->addWidget(replaceButton);
    side->addWidget(cancelButton);
    auto* layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0);
    layout->addLayout(side, 0, 1);

    // activated is sent only when the user picks an entry, not when the code fills the box, so
    // fillDrives does not change the folder.
    connect(drives_, &QComboBox::activated, this, [this](int index) { setFolder(drives_->itemText(index)); });
    // A folder opens on a double click or Enter, once the list is done with the item.
    connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // setFolder clears the list and so deletes the activated item. The path is therefore
        // copied out now, and the call waits in the event queue until the list's own handler has
        // returned.
        QMetaObject::invokeMethod(this, [this, path = item->data(kFolderRole).toString()] { setFolder(path); },
                                  Qt::QueuedConnection);
    });
    connect(iconFiles_, &QListWidget::currentRowChanged, this, [this] { fileChosen(); });
    connect(replaceButton, &QPushButton::clicked, this, [this] { replaceChosen(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);  // Esc presses it as well

    fillDrives();
    setFolder(QDir::currentPath());
    resize(480, 300);
}

// Outside Windows QDir::drives gives only the root, so the home folder is offered as a second
// starting point, unless an entry with the same text is already there.
void IconChangerWindow::fillDrives() {
    for (const QFileInfo& drive : QDir::drives()) drives_->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));
    const QString home = QDir::homePath();
    if (drives_->findText(home) < 0) drives_->addItem(home);
}

void IconChangerWindow::setFolder(const QString& folder) {
    const QDir dir(folder);
    // A folder that does not exist leaves the lists, the preview and folder_ as they were.
    if (!dir.exists()) return;
    folder_ = dir.absolutePath();
    folders_->clear();
    // The folders from the root down to this one, then its sub-folders one step in.
    QStringList chain;
    // Climbs until cdUp fails, which it does at the root, and puts each parent in front. For
    // /usr/share the chain is /, /usr, /usr/share.
    for (QDir up = dir; ; ) {
        chain.prepend(up.absolutePath());
        if (!up.cdUp()) break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        // dirName is empty for a root, so a root shows its whole path.
        const QString name = QDir(path).isRoot() ? path : QDir(path).dirName();
        // Giving the list as parent appends the item and makes the list its owner. Each level is
        // indented by two spaces: for /usr/share the rows start with 0, 2 and 4 spaces, and its
        // sub-folders with 6.
        auto* item = new QListWidgetItem(QString(depth++ * 2, ' ') + name, folders_);
        item->setData(kFolderRole, path);
    }
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, folders_);
        item->setData(kFolderRole, dir.filePath(name));
    }
    iconFiles_->clear();
    QDir icons(folder_);
    // Name filters ignore letter case unless QDir::CaseSensitive is set, so "A.ICO" is listed too.
    icons.setNameFilters({"*.ico"});
    icons.setFilter(QDir::Files);
    icons.setSorting(QDir::Name | QDir::IgnoreCase);
    iconFiles_->addItems(icons.entryList());
    // The old preview belongs to a file of the folder just left.
    preview_->clear();
}

QString IconChangerWindow::chosenFile() const {
    const QListWidgetItem* item = iconFiles_->currentItem();
    return item ? QDir(folder_).filePath(item->text()) : QString();
}

void IconChangerWindow::fileChosen() {
    // Cleared first, so that a file that cannot be read or shown as a picture leaves the preview
    // empty and not with the previous icon.
    preview_->clear();
    const QString path = chosenFile();
    if (path.isEmpty()) return;
    const std::optional<std::string> bytes = files_.readFile(path.toStdString());
    // The picture is scaled to fit the 64 x 64 label with its proportions kept: 32 x 32 fills it,
    // 32 x 16 becomes 64 x 32.
    if (const std::optional<QImage> image = bytes ? host::PictureImage(*bytes) : std::nullopt)
        preview_->setPixmap(QPixmap::fromImage(*image).scaled(preview_->size(), Qt::KeepAspectRatio));
}

void IconChangerWindow::replaceChosen() {
    const QString path = chosenFile();
    if (path.isEmpty()) return;  // no file chosen: nothing happens
    // When the callback returns false the dialog stays open, and another file can be chosen.
    if (replace_(path.toStdString())) accept();
}

}  // namespace quillbox::frx
