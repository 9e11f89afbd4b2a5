// The main window's side of browsing source code: the toolbar's lists, the source
// windows and the project window's items.
#include "shell/MainWindow.h"

#include "base/Text.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/ShownText.h"
#include "project/Project.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"

#include <QComboBox>
#include <QMdiArea>
#include <QPlainTextEdit>

namespace quillbox::shell {

namespace {

std::string OneWindowCaption(std::string_view fileName) { return "Sourcecode " + text::UpperAscii(fileName); }

}  // namespace

// Lists the sections of one file without choosing one; both callers in this class go on to
// showFirstSection for that. With one window for all files, the shared window still holds the
// previous file's code, so it is renamed and emptied here.
void MainWindow::listSectionsOf(const std::string& fileName) {
    clearLists();
    fillLists(SectionsOfFile(project_.procedures, fileName));
    if (settings_.options.oneWindow) {
        sourceWindows_->shared().setCaption(OneWindowCaption(fileName));
        sourceWindows_->shared().setCode({});
    }
}

void MainWindow::clearLists() {
    toolbar_->procList().clear();
    toolbar_->objectList().clear();
}

void MainWindow::fillLists(const SectionLists& lists) {
    // A list shows no entry until one is chosen, so it never names a section that the
    // window does not show.
    auto fill = [](QComboBox& list, const std::vector<Section>& sections) {
        // Each entry carries its row in project_.procedures as item data; showFirstSection and
        // chooseListEntry look the code up by it, so the lists must be filled again whenever those
        // rows change.
        for (const Section& section : sections)
            list.addItem(host::ShownName(section.name), QVariant::fromValue<qlonglong>(section.row));
        list.setCurrentIndex(-1);
    };
    fill(toolbar_->procList(), lists.procs);
    fill(toolbar_->objectList(), lists.objects);
}

// Takes the first procedure, or the first object section when there are no procedures. With both
// lists empty, the shared window gets a message instead of stale code.
void MainWindow::showFirstSection() {
    SourceWindow& shared = sourceWindows_->shared();
    for (QComboBox* list : {&toolbar_->procList(), &toolbar_->objectList()}) {
        if (list->count() == 0) continue;
        shared.showRow(project_.procedures.row(list->itemData(0).toLongLong()));
        list->setCurrentIndex(0);
        // Shows the same row in the active source window, which need not be the shared one, and
        // deselects the other list.
        chooseListEntry(*list, 0);
        return;
    }
    shared.text().setPlainText("no code available");
}

void MainWindow::chooseListEntry(QComboBox& list, int index) {
    // Index -1 means that nothing is chosen, as after setCurrentIndex(-1) below, and in another
    // list mode the item data need not be rows of the procedure table.
    if (listMode_ != ListMode::Sections || index < 0) return;
    // Only the list chosen from names the section shown.
    QComboBox& other = &list == &toolbar_->procList() ? toolbar_->objectList() : toolbar_->procList();
    other.setCurrentIndex(-1);
    SourceWindow* active = sourceWindows_->active();
    if (active) active->showRow(project_.procedures.row(list.itemData(index).toLongLong()));
}

void MainWindow::sourceWindowActivated(SourceWindow* window) {
    if (!window || sourceWindows_->makingPendingWindows()) return;
    const host::OverridePointer busy(Qt::WaitCursor);
    clearLists();
    fillLists(SectionsContaining(project_.procedures, CaptionFileName(window->caption())));
}

void MainWindow::projectFileSelected(const std::string& fileName) {
    {
        const host::OverridePointer busy(Qt::WaitCursor);
        listSectionsOf(fileName);
        SourceWindow* window = sourceWindows_->firstWindow([&](const std::string& caption) {
            return text::ContainsIgnoringCase(caption, fileName) && !caption.starts_with("QuillBox -");
        });
        if (window) {
            window->setCode({});
            if (window->isMinimized()) window->showNormal();
            // chooseListEntry writes to the active window, so this one must be active before
            // showFirstSection runs; it was emptied above in case the file has no section to show.
            mdiArea_->setActiveSubWindow(window);
        }
    }
    showFirstSection();
}

void MainWindow::reportScreensSelected(const QString& captionPart) {
    // There is no break on a match: every window whose caption contains the text is restored and
    // shown, and the last one activated keeps the focus.
    for (SourceWindow* window : sourceWindows_->windows()) {
        if (!text::Contains(window->caption(), captionPart.toStdString())) continue;
        if (window->isMinimized()) window->showNormal();
        window->show();
        mdiArea_->setActiveSubWindow(window);
    }
    showFirstSection();
}

}  // namespace quillbox::shell
