#pragma once

#include "host/Clipboard.h"
#include "project/ProcedureTable.h"
#include "project/SourceIdentity.h"
#include "shell/CodeBrowsing.h"
#include "shell/SectionLists.h"
#include "shell/Settings.h"
#include "shell/ListsOwner.h"

#include <QObject>

#include <optional>
#include <string>

class QComboBox;
class QMdiArea;
class QString;

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {

class ProjectWindow;
class SourceWindow;
class SourceWindows;
class ToolbarStrip;

// Browsing source code: the toolbar's "Proc:" and "Object:" lists name the sections of
// a file, and choosing one shows its code in the active source window. It follows the
// project window's choices and the source window that becomes active.
class SourceBrowser : public QObject, public ListsOwner, public CodeBrowsing {
    Q_OBJECT
public:
    SourceBrowser(const project::Project& project, const Options& options, host::Clipboard& clipboard,
                  ToolbarStrip& toolbar, QMdiArea& area, SourceWindows& windows, ProjectWindow& projectWindow,
                  QObject* parent);

    // Lists the sections of the loaded file at source; with the one-window option the
    // shared window is its.
    void showFile(project::SourcePlace source);
    // Shows the first listed section in the shared window, or says there is no code.
    void showFirstSection();
    // Lists the sections of the window's file: when it becomes active, and again after
    // the code is decoded anew.
    void showSectionsOf(SourceWindow* window);
    void clear();

    // CodeBrowsing
    std::optional<project::RowNumber> chosenSection() const override;
    std::optional<project::RowNumber> shownSection() const override;
    int sectionCount() const override;
    void chooseSection(int index) override;
    void showRowAt(project::RowNumber row, int line) override;

    // ListsOwner: the sections start empty; Copy copies the active pane's selection.
    Labels listLabels() const override { return {"Proc:", "Object:"}; }
    std::vector<Entry> listEntries(List) const override { return {}; }
    void chooseEntry(List list, int index) override;
    bool enablesCopy() const override { return false; }
    void copy() override;

private:
    void fillLists(const SectionLists& lists);
    void chooseListEntry(QComboBox& list, int index);
    // The list entry of a row, made current without showing it again.
    void nameShownRow(project::RowNumber row);
    void projectFileSelected(project::SourcePlace source);
    void reportScreensSelected(const QString& captionPart);
    SourceWindow* bringFileWindowForward(project::SourcePlace source);

    const project::Project& project_;
    const project::ProcedureTable& procedures_;
    const Options& options_;
    host::Clipboard& clipboard_;
    ToolbarStrip& toolbar_;
    QMdiArea& area_;
    SourceWindows& windows_;
    SectionLists listed_;  // what the two lists hold
};

}  // namespace quillbox::shell
