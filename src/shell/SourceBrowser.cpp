/*
 * Connects three things that must agree: the two section lists in the toolbar, the source windows
 * and the file chosen in the project window. A file choice or a window activation refills the
 * lists from the procedure table, and choosing an entry sends that row's code to the active source
 * window. Each list entry carries its row number, which is how a choice finds its code and how a
 * shown row finds its entry again. At most one of the lists should have a current entry, the one
 * naming the code on show.
 */
#include "shell/SourceBrowser.h"

#include "base/Text.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/ShownText.h"
#include "project/Project.h"
#include "shell/JumpTarget.h"
#include "shell/ProjectWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "shell/ToolbarClipboard.h"
#include "shell/ToolbarStrip.h"
#include "shell/WindowArrangement.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QMdiArea>

namespace quillbox::shell {

namespace {

std::string OneWindowCaption(std::string_view fileName) { return "Sourcecode " + text::UpperAscii(fileName); }

}  // namespace

SourceBrowser::SourceBrowser(const project::Project& project, const Options& options, host::Clipboard& clipboard,
                             ToolbarStrip& toolbar, QMdiArea& area, SourceWindows& windows,
                             ProjectWindow& projectWindow, QObject* parent)
    : QObject(parent),
      project_(project),
      procedures_(project.procedures),
      options_(options),
      clipboard_(clipboard),
      toolbar_(toolbar),
      area_(area),
      windows_(windows) {
    // The cast gives null when no window is active or the active one is not a source window;
    // showSectionsOf then leaves the lists as they are.
    connect(&area, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* window) { showSectionsOf(qobject_cast<SourceWindow*>(window)); });
    connect(&projectWindow, &ProjectWindow::fileSelected, this, &SourceBrowser::projectFileSelected);
    connect(&projectWindow, &ProjectWindow::reportScreensSelected, this, &SourceBrowser::reportScreensSelected);
}

void SourceBrowser::showFile(project::SourcePlace source) {
    clear();
    fillLists(SectionsOfSource(procedures_, source));
    if (options_.oneWindow) {
        const std::vector<project::LoadedSource>& loaded = project_.loadedSources;
        // A place beyond the loaded files gives a caption without a name instead of reading past
        // the end.
        windows_.shared().setCaption(OneWindowCaption(source < loaded.size() ? loaded[source].entry : std::string()));
        windows_.shared().setSource(project::IdentityOf(project_, source));
        windows_.shared().setCode({});
    }
}

// listed_ and the two boxes are emptied together, because showFirstSection uses an index computed
// from listed_ to address an entry of a box.
void SourceBrowser::clear() {
    listed_ = {};
    toolbar_.procList().clear();
    toolbar_.objectList().clear();
}

void SourceBrowser::fillLists(const SectionLists& lists) {
    // A list shows no entry until one is chosen, so it never names a section that the
    // window does not show.
    auto fill = [this](QComboBox& list, const std::vector<Section>& sections) {
        for (const Section& section : sections)
            list.addItem(host::ShownName(windows_.encoding(), section.name), QVariant::fromValue<qlonglong>(section.row));
        // Needed because QComboBox makes the first item added to an empty box current by itself.
        list.setCurrentIndex(-1);
    };
    fill(toolbar_.procList(), lists.procs);
    fill(toolbar_.objectList(), lists.objects);
    listed_ = lists;
}

void SourceBrowser::showFirstSection() {
    SourceWindow& shared = windows_.shared();
    if (const std::optional<ListedSection> opening = OpeningSection(listed_)) {
        QComboBox& list = opening->inObjects ? toolbar_.objectList() : toolbar_.procList();
        // The shared window gets the code even when it is not the active one; chooseListEntry
        // below then shows the same row in the active window.
        shared.showRow(procedures_.row(list.itemData(opening->index).toLongLong()));
        list.setCurrentIndex(opening->index);
        chooseListEntry(list, opening->index);
        return;
    }
    shared.text().setPlainText("no code available");
}

// Looks at the "Proc:" list alone, so it gives nothing while an object is shown; shownSection
// covers both lists.
std::optional<project::RowNumber> SourceBrowser::chosenSection() const {
    const QComboBox& procs = toolbar_.procList();
    if (procs.currentIndex() < 0) return std::nullopt;
    return procs.currentData().toLongLong();
}

std::optional<project::RowNumber> SourceBrowser::shownSection() const {
    for (const QComboBox* list : {&toolbar_.procList(), &toolbar_.objectList()})
        if (list->currentIndex() >= 0) return list->currentData().toLongLong();
    return std::nullopt;
}

// The entry is made current first because chooseListEntry clears only the other list and never
// sets the one it is given.
void SourceBrowser::chooseSection(int index) {
    toolbar_.procList().setCurrentIndex(index);
    chooseListEntry(toolbar_.procList(), index);
}

int SourceBrowser::sectionCount() const { return toolbar_.procList().count(); }

void SourceBrowser::chooseEntry(List list, int index) {
    chooseListEntry(list == List::First ? toolbar_.procList() : toolbar_.objectList(), index);
}

void SourceBrowser::copy() {
    if (SourceWindow* active = windows_.active()) PutSelectionOnClipboard(active->text(), clipboard_);
}

void SourceBrowser::chooseListEntry(QComboBox& list, int index) {
    if (index < 0) return;
    // Only the list chosen from names the section shown.
    QComboBox& other = &list == &toolbar_.procList() ? toolbar_.objectList() : toolbar_.procList();
    other.setCurrentIndex(-1);
    SourceWindow* active = windows_.active();
    if (!active) return;
    const project::RowNumber row = list.itemData(index).toLongLong();
    active->showRow(procedures_.row(row));
    // Must follow showRow, which goes through SourceWindow::setCode and so forgets the row noted
    // before.
    active->noteShownRow(row);
}

void SourceBrowser::showSectionsOf(SourceWindow* window) {
    // While pending windows are being made, activations are ignored and the lists keep their
    // contents.
    if (!window || windows_.makingPendingWindows()) return;
    const host::OverridePointer busy(Qt::WaitCursor);
    clear();
    // A window whose file has no place among the loaded ones gets kNoSource, and with it two empty
    // lists.
    fillLists(SectionsOfSource(procedures_, project::PlaceOf(project_, window->source()).value_or(project::kNoSource)));
    if (const std::optional<project::RowNumber> shown = window->shownRow()) nameShownRow(*shown);
}

void SourceBrowser::nameShownRow(project::RowNumber row) {
    for (QComboBox* list : {&toolbar_.procList(), &toolbar_.objectList()}) {
        // The value has to be wrapped as the same type that fillLists stored, so that the row
        // numbers compare as equals. A row sits in one list at most, so the search ends at the
        // first hit.
        const int index = list->findData(QVariant::fromValue<qlonglong>(row));
        if (index >= 0) return list->setCurrentIndex(index);
    }
}

// The file's window is brought forward before the first section is shown, since chooseListEntry
// writes to whichever window is active. Activating it can also refill the lists through
// showSectionsOf, which would drop an entry chosen earlier. The inner block ends the wait pointer
// before the section is shown.
void SourceBrowser::projectFileSelected(project::SourcePlace source) {
    {
        const host::OverridePointer busy(Qt::WaitCursor);
        showFile(source);
        if (SourceWindow* window = bringFileWindowForward(source)) window->setCode({});
    }
    showFirstSection();
}

// Returns null, with nothing changed, when the file has no window open.
SourceWindow* SourceBrowser::bringFileWindowForward(project::SourcePlace source) {
    SourceWindow* window = windows_.firstWindowOf(project::IdentityOf(project_, source));
    if (!window) return nullptr;
    if (window->isMinimized()) window->showNormal();
    KeepInsideArea(area_, *window);  // moved past the area's edge, it comes back whole
    area_.setActiveSubWindow(window);
    return window;
}

void SourceBrowser::showRowAt(project::RowNumber row, int line) {
    const project::SourcePlace source = procedures_.row(row).source;
    SourceWindow* window = options_.oneWindow ? nullptr : bringFileWindowForward(source);
    if (!window) {
        showFile(source);
        window = &windows_.showShared();  // the file's own window was closed: the shared one stands in
        area_.setActiveSubWindow(window);
    }
    // By now the lists should hold the sections of the row's file, through the window's activation
    // or through showFile. Choosing the entry puts the row's code in the active window.
    for (QComboBox* list : {&toolbar_.procList(), &toolbar_.objectList()}) {
        const int index = list->findData(QVariant::fromValue<qlonglong>(row));
        if (index < 0) continue;
        list->setCurrentIndex(index);
        chooseListEntry(*list, index);
        break;
    }
    QTextCursor cursor(window->text().document()->findBlockByNumber(line));
    window->text().setTextCursor(cursor);
    window->text().centerCursor();
    window->text().setFocus();
    BringJumpTargetForward(window->text());
}

// Every report screen whose caption contains the text is restored and activated in turn, so the
// last match ends up in front.
void SourceBrowser::reportScreensSelected(const QString& captionPart) {
    for (SourceWindow* window : windows_.windows()) {
        if (!window->isReportScreen() || !text::Contains(window->caption(), captionPart.toStdString())) continue;
        if (window->isMinimized()) window->showNormal();
        window->show();
        area_.setActiveSubWindow(window);
    }
    showFirstSection();
}

}  // namespace quillbox::shell
