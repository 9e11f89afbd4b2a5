/*
 * Connects an opened FRX file with a child window, the main window's two lists and the dialogs.
 * Opening a file fills file_, icons_ and graphics_ and then claims the lists; a choice comes back
 * as an index into one of the two vectors, is looked up in file_ by position, decoded and kept in
 * shown_. The caption of the window's copy action doubles as state: it tells whether an icon or a
 * graphic is shown, and copying and saving branch on it. Closing the window drops the file and the
 * picture, and closes the host's project if the tool still owns the lists.
 */
#include "frx/FrxCommand.h"

#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "formats/PictureKind.h"
#include "frx/FrxWindow.h"
#include "frx/IconChangerWindow.h"
#include "frx/IconReplacement.h"
#include "host/local/SafeFile.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/PictureImage.h"
#include "shell/ClientArea.h"
#include "shell/CommandStates.h"
#include "shell/MenuNames.h"
#include "shell/SourceWindow.h"
#include "shell/ToolbarLists.h"
#include "shell/ToolEvents.h"
#include "shell/ToolHost.h"

#include <QAction>
#include <QBuffer>
#include <QMdiSubWindow>

namespace quillbox::frx {

namespace {

using host::MessageIcon;

constexpr const char* kToolTitle = "EYE:FRX";
constexpr std::size_t kChunkSize = 32000;  // a picture larger than this takes a while: the hourglass shows
constexpr QSize kStartSize(420, 320);
// Stands in for the client area's width and height when the child window has no parent widget to
// measure.
constexpr int kRoomy = 2000;
constexpr const char* kTooComplex = "Picture too complex to draw completely";

const host::FileDialogRequest kFrxOpenDialog{"Eye:FRX", "*.FRX", "*.FRX", "Grapics forms files (*.FRX)|*.FRX", {}};
const host::FileDialogRequest kGeneralOpenDialog{
    "Open VB sourcecode files", "*.MAK; *.VBP", "*.mak; *.vbp",
    "Project files (*.MAK)|*.MAK|Forms(*.FRM)|*.FRM|Modules(*.BAS)|*.BAS|Grapics forms files (*.FRX)|*.FRX|"
    "All file formats (*.*)|*.*", {}};
const host::FileDialogRequest kIconSaveDialog{"Eye:FRX", "EYEFRX.ICO", "*.ICO", "Icon files (*.ICO)|*.ICO", {}};
const host::FileDialogRequest kBitmapSaveDialog{"Eye:FRX", "EYEFRX.BMP", "*.BMP", "Bitmap files (*.BMP)|*.BMP", {}};

std::string ImageFileBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// A picture saved under a bitmap name keeps its own format (a bitmap, an icon, a
// metafile); GIF and JPEG pictures become bitmaps.
std::string OwnFormatBytes(const std::string& bytes, const QImage& image) {
    const formats::PictureKind kind = formats::KindOfPicture(bytes);
    return kind == formats::PictureKind::Gif || kind == formats::PictureKind::Jpeg ? ImageFileBytes(image, "BMP") : bytes;
}

}  // namespace

FrxCommand::FrxCommand(shell::ToolHost& host, const shell::Services& services)
    : QObject(&host.parentWindow()), host_(host), services_(services) {
    host.addOpener(project::FileKind::FrxFile, [this](const std::string& path) { openFrxFile(path); });
    // "&Close windows" and opening source code leave the tool.
    connect(&host.action(shell::menu::kCloseWindows), &QAction::triggered, this, [this] {
        if (child_) child_->close();
    });
    // Once the lists belong to another owner, activating a source window closes the tool; while
    // this command still owns them, the signal is ignored.
    connect(&host.events(), &shell::ToolEvents::sourceWindowActivated, this, [this] {
        if (child_ && !host_.lists().owns(*this)) child_->close();
    });
}

void FrxCommand::openFrxFile(const std::string& path) {
    // The file is read before anything is changed, so a failed read leaves the present file,
    // window and lists as they were.
    std::optional<FrxFile> opened = OpenFrxFile(services_.files, path);
    if (!opened) {
        message("Cannot read " + path + ".", MessageIcon::Information, kToolTitle);
        return;
    }
    host_.closeProject();
    // unloadWindow() empties file_, so the new file is stored only after closeProject().
    // loadWindow() follows because it takes the title from file_.
    file_ = std::move(opened);
    loadWindow();
    // Both vectors are filled before claim(), so listEntries() has this file's entries from the
    // moment the tool owns the lists. The old chosenIcon_ is an index into the former icons_ and
    // must go with them.
    icons_ = formats::ListEntries(file_->listing, formats::FrxList::Icons);
    graphics_ = formats::ListEntries(file_->listing, formats::FrxList::Graphics);
    chosenIcon_.reset();
    invalidChosen_ = false;
    host_.setOpenDialog(kFrxOpenDialog);
    host_.lists().claim(*this);
    host_.applyCommandStates(shell::FrxToolOpened(host_.commandStates()));
    host_.clientArea().arrange();
    child_->resize(child_->size().expandedTo(kStartSize));
}

void FrxCommand::loadWindow() {
    // The window is built and connected only when there is none. A second file reuses it, since
    // connecting again would run each handler twice per click.
    if (!window_) {
        window_ = new FrxWindow;
        child_ = &host_.clientArea().add(*window_);
        connect(&window_->openFrx(), &QAction::triggered, this, [this] { host_.action(shell::menu::kOpen).trigger(); });
        connect(&window_->save(), &QAction::triggered, this, &FrxCommand::saveShownPicture);
        connect(&window_->back(), &QAction::triggered, this, [this] { child_->close(); });
        connect(&window_->exit(), &QAction::triggered, this, &FrxCommand::exitProgram);
        connect(&window_->replaceIcon(), &QAction::triggered, this, &FrxCommand::replaceIcon);
        connect(&window_->copy(), &QAction::triggered, this, &FrxCommand::copyOrSave);
        connect(&window_->helpContents(), &QAction::triggered, this, [this] { services_.help.showContents(); });
        connect(&window_->about(), &QAction::triggered, this, [this] { host_.action(shell::menu::kAbout).trigger(); });
        connect(window_, &FrxWindow::closing, this, &FrxCommand::unloadWindow);
    }
    // Another file's pictures are not this one's: nothing is shown until one is chosen.
    showNothing();
    window_->setWindowTitle(QString::fromStdString(file_->path));
    child_->show();
    window_->setFocus();
}

const std::vector<formats::ListEntry>& FrxCommand::entriesOf(List list) const {
    return list == List::First ? icons_ : graphics_;
}

std::vector<shell::ListsOwner::Entry> FrxCommand::listEntries(List list) const {
    std::vector<Entry> entries;
    for (const formats::ListEntry& entry : entriesOf(list)) entries.push_back({entry.text, entry.item.position});
    return entries;
}

void FrxCommand::chooseEntry(List list, int index) {
    if (!file_ || !window_ || index < 0 || static_cast<std::size_t>(index) >= entriesOf(list).size()) return;
    // The icon is remembered before it is decoded, and choosing a graphic later leaves it in
    // place. Replacing therefore works on the icon chosen last, not on the picture shown.
    if (list == List::First) chosenIcon_ = static_cast<std::size_t>(index);
    const std::optional<formats::FrxItem> item = file_->itemAt(entriesOf(list)[static_cast<std::size_t>(index)].item.position);
    const std::optional<std::string_view> bytes = item ? formats::PictureBytes(file_->bytes, *item) : std::nullopt;
    std::optional<host::DecodedPicture> picture;
    if (bytes && formats::KindOfPicture(*bytes) != formats::PictureKind::Invalid) {
        // The wait cursor lasts until the end of this block, so it is gone before a message box
        // can open. A picture of exactly 32000 bytes does not bring it up.
        std::optional<host::OverridePointer> busy;
        if (bytes->size() > kChunkSize) busy.emplace(Qt::WaitCursor);
        picture = host::DecodePicture(*bytes);
    }
    // Must be set before copyChanged(), because enablesCopy() answers from this flag.
    invalidChosen_ = !picture;
    host_.lists().copyChanged(*this);
    if (!picture) {
        message("Invalid picture format", MessageIcon::Information, kToolTitle);
        showNothing();
        return;
    }
    // The bytes are a view into file_->bytes, which replaceWith() may exchange, so shown_ gets its
    // own copy. Only the image is moved out of picture; its complete flag is still read below.
    show(ShownPicture{std::string(*bytes), std::move(picture->image)}, list == List::First ? kIconShown : kGraphicShown);
    host_.showStatusNote(picture->complete ? "" : kTooComplex);
}

void FrxCommand::copy() {
    // With an icon shown this does nothing; the window's own action with the same caption saves
    // the icon instead.
    if (actionCaption() == kGraphicShown) copyGraphic();
}

void FrxCommand::show(ShownPicture picture, const char* caption) {
    window_->showPicture(picture.image);
    window_->copy().setText(caption);
    window_->copy().setEnabled(true);
    window_->save().setEnabled(true);
    // The window grows to show the whole picture, as far as the client area allows.
    const QSize room = child_->parentWidget() ? child_->parentWidget()->size() : QSize(kRoomy, kRoomy);
    // The child's size less the central widget's is what frame and menus take up. A 500 x 400
    // picture in a 420 x 320 child with a 410 x 270 centre wants 500 + 10 + 8 by 400 + 50 + 8,
    // that is 518 x 458. The window does not shrink for a small picture, but it is cut to the room
    // there is.
    const QSize wanted = picture.image.size() + (child_->size() - window_->centralWidget()->size()) + QSize(8, 8);
    child_->resize(child_->size().expandedTo(wanted).boundedTo(room));
    shown_ = std::move(picture);
}

void FrxCommand::showNothing() {
    // Picture, caption and enabled states change together, since the caption alone tells the other
    // methods what kind of picture shown_ holds.
    shown_.reset();
    window_->clearPicture();
    window_->copy().setText(kNothingShown);
    window_->copy().setEnabled(false);
    window_->save().setEnabled(false);
}

// Runs on the window's closing signal. When another owner has the lists, the open dialog and the
// project are no longer the tool's and stay untouched. Emptying both pointers now, ahead of the
// window's deletion, makes a file opened in between build a new window. The entry vectors and
// chosenIcon_ keep old values, but chooseEntry() and replaceIcon() test file_ first.
void FrxCommand::unloadWindow() {
    if (host_.lists().owns(*this)) {
        host_.setOpenDialog(kGeneralOpenDialog);
        host_.closeProject();
    }
    file_.reset();
    shown_.reset();
    window_ = nullptr;  // closed windows go once control returns to the event loop
    child_ = nullptr;
}

// The three captions must stay different from each other, as callers compare this text to tell
// icon, graphic and nothing apart.
std::string FrxCommand::actionCaption() const {
    return window_ ? window_->copy().text().toStdString() : std::string(kNothingShown);
}

void FrxCommand::copyOrSave() {
    if (actionCaption() == kGraphicShown) copyGraphic();
    else saveShownPicture();
}

void FrxCommand::copyGraphic() {
    if (!shown_) return;
    services_.clipboard.clear();
    const bool metafile = formats::KindOfPicture(shown_->bytes) == formats::PictureKind::Wmf;
    // The image goes along as PNG whatever its source; the second member carries the original
    // bytes for a metafile and is empty for other kinds.
    services_.clipboard.setPicture({ImageFileBytes(shown_->image, "PNG"), metafile ? shown_->bytes : std::string()});
    message("The picture is copied to Clipboard", MessageIcon::None, kProgramTitle);
}

void FrxCommand::saveShownPicture() {
    if (!shown_) return;
    const std::string caption = actionCaption();
    // An icon is written byte for byte as the file holds it, while a graphic may first be
    // converted by OwnFormatBytes().
    if (caption == kIconShown) savePicture(kIconSaveDialog, shown_->bytes);
    else if (caption == kGraphicShown) savePicture(kBitmapSaveDialog, OwnFormatBytes(shown_->bytes, shown_->image));
}

void FrxCommand::savePicture(const host::FileDialogRequest& dialog, const std::string& bytes) {
    const std::optional<std::string> chosen = services_.dialogs.saveFile(dialog);
    // A cancelled dialog and a blank name both end quietly, without a message.
    if (!chosen || text::TrimBlanks(*chosen).empty()) return;
    // The open FRX file is passed as the input, and a failure reported here skips the write.
    // Either failure ends in the same message.
    std::optional<Failure> failure = host::OutputOverInput(*chosen, {file_->path});
    if (!failure) failure = services_.files.writeFile(*chosen, bytes);
    if (failure) message(failure->message, MessageIcon::Information, kToolTitle);
}

void FrxCommand::replaceIcon() {
    if (!file_ || !host_.lists().owns(*this) || !chosenIcon_) {
        message("No icon selected", MessageIcon::None, kProgramTitle);
        return;
    }
    const std::optional<formats::FrxItem> target = file_->itemAt(icons_[*chosenIcon_].item.position);
    if (!target) return;
    // The target is checked before the dialog opens, so a refusal comes before an icon file is
    // picked. Replaced means here only that there is no objection.
    const ReplacementOutcome refusal = CheckReplacementTarget(file_->bytes, *target);
    if (refusal != ReplacementOutcome::Replaced) {
        message(ReplacementMessage({refusal, {}}, file_->path, {}), MessageIcon::Information, kToolTitle);
        return;
    }
    // The lambda holds target by reference, which works because exec() returns only when the
    // dialog is done. target is a copy from the listing.
    IconChangerWindow changer(
        services_.files, [&](const std::string& iconPath) { return replaceWith(*target, iconPath); }, window_);
    changer.exec();
}

bool FrxCommand::replaceWith(const formats::FrxItem& target, const std::string& iconPath) {
    const ReplacementResult result =
        ReplaceIcon(services_.files, file_->path, ListedIconOf(file_->bytes, target), iconPath);
    if (result.outcome != ReplacementOutcome::Replaced) {
        message(ReplacementMessage(result, file_->path, iconPath), MessageIcon::Information, kToolTitle);
        return false;
    }
    // The file on disk has changed, so the bytes in memory are read anew. The listing is not
    // rebuilt: target's offset and size are applied to the new bytes, which relies on a
    // replacement keeping both.
    if (std::optional<std::string> bytes = services_.files.readFile(file_->path)) file_->bytes = std::move(*bytes);
    const std::optional<std::string_view> replaced = formats::PictureBytes(file_->bytes, target);
    const std::string icon(replaced.value_or(std::string_view()));
    // If the new icon cannot be decoded, the old picture stays on show, yet the result is true
    // because the file has been changed.
    if (std::optional<QImage> image = host::PictureImage(icon)) show(ShownPicture{icon, *image}, kIconShown);
    return true;
}

void FrxCommand::exitProgram() {
    const host::Answer answer = services_.dialogs.ask(
        {"Exit QuillBox?", "Exit", host::MessageButtons::YesNo, MessageIcon::Stop});
    // Leaving goes through the main window's own exit action, and only after a Yes.
    if (answer == host::Answer::Yes) host_.action(shell::menu::kExit).trigger();
}

void FrxCommand::message(const std::string& text, MessageIcon icon, const char* title) {
    services_.dialogs.ask({text, title, host::MessageButtons::Ok, icon});
}

}  // namespace quillbox::frx
