#pragma once

#include "shell/ProjectItems.h"
#include "shell/ProjectList.h"

#include <QWidget>

#include <string>

class QListWidget;
class QPushButton;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {

// Form11: the tool window beside the main window that lists the loaded source files
// and the report screens. It hides instead of closing and stays in front of the main
// window while that is its owner.
class ProjectWindow : public QWidget, public ProjectItems {
    Q_OBJECT
public:
    // The items' names show in the encoding.
    ProjectWindow(QWidget& mainWindow, const host::CodeEncoding& encoding);

    QListWidget& list() const { return *list_; }
    // A file, by the name its rows carry and its place among the loaded sources.
    void addFile(const std::string& fileName, project::SourcePlace source);
    // A project of a group over its files, in bold for the start-up project; the tools
    // see only the files.
    void addHeading(const std::string& name, bool startup);
    // ProjectItems
    void addReportScreen(const std::string& name, std::string_view reportCaptionPart) override;
    std::vector<Item> items() const override;
    // The item's text as listed: its fields separated by tabs (shown without them).
    std::string itemText(int row) const;
    // The entries in list order.
    const std::vector<ProjectEntry>& entries() const { return entries_.entries(); }
    bool isItemSelected(int row) const;
    int itemCount() const;
    std::optional<project::SourcePlace> firstFile() const { return entries_.firstFile(); }
    void clearList();
    // Selects the first item and runs the selection handling, also when it was selected.
    void selectFirstItem();
    // Docked (in the main window's dock), it shows and hides with the dock.
    void setVisible(bool visible) override;
    // Comes to the front as the active window, its list taking the keys: arrows move the
    // selection, letters go to the next item they begin, Enter opens the item.
    void takeKeys();

signals:
    // "Print Code" was pressed with an item selected.
    void printCodeRequested();
    // A file item was selected: its place among the loaded sources (kNoSource for a file
    // that was not loaded).
    void fileSelected(project::SourcePlace source);
    // A report-screen item was selected: the windows whose caption contains the
    // given text are the report's windows.
    void reportScreensSelected(const QString& captionPart);
    // The selected item was opened (Enter, double click): its window is to take the keys.
    void itemOpened();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addItem(const ProjectEntry& entry);
    void itemSelected(int row);
    void viewCode();
    void printCode();

    QWidget& mainWindow_;
    const host::CodeEncoding& encoding_;
    ProjectList entries_;
    QListWidget* list_;
    QWidget* buttonStrip_;
    int rowBeforePress_ = -1;
};

}  // namespace quillbox::shell
