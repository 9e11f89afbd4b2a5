#pragma once

#include "xref/NavigationIndex.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QDialog;
class QPlainTextEdit;

namespace quillbox::host {
class CodeEncoding;
class FileSystem;
}

namespace quillbox::project {
struct Project;
}

namespace quillbox::shell {
class PlacesTable;
class SourceWindow;
class ToolHost;
}

namespace quillbox::xref {

// F12 (and Ctrl+click) opens the declaration of the name under the cursor, as the
// symbol index resolves it; Alt+Left goes back to where it came from; Shift+F12 lists
// the name's resolved uses (frmPlaces). The index is made on the first of them after a
// load and kept until the project changes.
class NavigationCommands : public QObject {
    Q_OBJECT
public:
    // The project's sources are read again through files when the index is made.
    NavigationCommands(shell::ToolHost& host, const project::Project& project, const host::FileSystem& files);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goToDefinition();
    void goBack();
    void listUses();
    void forgetProject();
    const NavigationIndex& navigation();
    index::SymbolId symbolUnderCursor(const shell::SourceWindow& source);
    std::optional<project::RowNumber> rowShownIn(const shell::SourceWindow& source);
    void noteOutsideCode(index::SymbolId id, const std::string& name);
    void showPlaces(const std::vector<CodePlace>& places, const QString& title);
    void open(const CodePlace& place);
    void show(const CodePlace& place);
    void watchClicks(shell::SourceWindow* window);
    const host::CodeEncoding& encoding();

    shell::ToolHost& host_;
    const project::Project& project_;
    const host::FileSystem& files_;
    std::optional<NavigationIndex> navigation_;
    std::vector<CodePlace> back_;
    QPointer<QDialog> placesWindow_;
    shell::PlacesTable* placesList_ = nullptr;
    std::vector<CodePlace> listed_;
};

// The name the cursor of a text pane stands on, without its type suffix, as bytes in the
// encoding; empty on none (a comment or a string names nothing).
std::string NameAtCursor(const QPlainTextEdit& pane, const host::CodeEncoding& encoding);

}  // namespace quillbox::xref
