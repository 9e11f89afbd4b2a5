#pragma once

#include "project/ProcedureTable.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QDialog;
class QListWidget;
class QPlainTextEdit;

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class SourceWindow;
class ToolHost;
}

namespace quillbox::xref {

// A place in the code: a row and a line of its code (from 0).
struct CodePlace {
    project::RowNumber row = 0;
    int line = 0;
    std::string label;  // how a list of places shows it
};

// F12 (and Ctrl+click) opens what the name under the cursor names, one match at once,
// several from a list (frmPlaces); Alt+Left goes back to where it came from; Shift+F12
// lists every line that uses the procedure of that name.
class NavigationCommands : public QObject {
    Q_OBJECT
public:
    // The definitions of a name used in a row.
    using DefinitionFinder = std::function<std::vector<CodePlace>(std::string_view name, project::RowNumber usedIn)>;

    NavigationCommands(shell::ToolHost& host, const project::Project& project, DefinitionFinder definitions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goToDefinition();
    void goBack();
    void listUses();
    std::vector<CodePlace> usesOf(const std::string& name) const;
    void go(const std::vector<CodePlace>& places, const QString& title, const std::string& name);
    void showPlaces(const std::vector<CodePlace>& places, const QString& title);
    void open(const CodePlace& place);
    void watchClicks(shell::SourceWindow* window);

    shell::ToolHost& host_;
    const project::Project& project_;
    DefinitionFinder definitions_;
    std::vector<CodePlace> back_;
    QPointer<QDialog> placesWindow_;
    QListWidget* placesList_ = nullptr;
    std::vector<CodePlace> listed_;
};

// The name the cursor of a text pane stands on, without its type suffix; empty on none.
std::string NameAtCursor(const QPlainTextEdit& pane);

}  // namespace quillbox::xref
