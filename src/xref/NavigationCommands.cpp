/*
 * Turns a cursor position in a code pane into a symbol of the index, and a place of the index back
 * into a selection in a pane. A command takes the active window, finds the row it shows, encodes
 * the cursor's line back into bytes and asks NavigationIndex at that byte column. Places that come
 * back go through open, which notes the present position first, and then show, which selects the
 * name. The index, the back stack and the listed places all hold row numbers of one project, so
 * they are dropped together when it changes.
 */
#include "xref/NavigationCommands.h"

#include "host/qtkit/CodeEncoding.h"
#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/ShownText.h"
#include "project/Project.h"
#include "shell/ClientArea.h"
#include "shell/CodeBrowsing.h"
#include "shell/CodePane.h"
#include "shell/MenuNames.h"
#include "shell/PlacesTable.h"
#include "shell/SettingValues.h"
#include "shell/SourceWindow.h"
#include "shell/SyntaxHighlighter.h"
#include "shell/ToolEvents.h"
#include "shell/ToolHost.h"
#include "shell/ToolbarLists.h"
#include "syntax/VbTokenizer.h"

#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace quillbox::xref {
namespace {

// Dynamic property set on a source window once its viewport has the event filter, so a later
// activation of the same window returns early.
constexpr const char* kWatched = "quillboxClicksWatched";

// A shown line encoded back into the bytes of its code text, with the byte offset that
// each of its UTF-16 units starts at (and the line's length last): the pane's columns
// count characters, the index's count bytes. Each character is encoded on its own, which
// the stateless code pages of CodeEncoding allow.
struct EncodedLine {
    std::string bytes;
    // One entry more than the line has UTF-16 units, so a cursor at the line's end is still a
    // valid index.
    std::vector<std::size_t> starts;
};

// In UTF-8 the line "é=1" gives the starts 0, 2, 3 and 4: é takes two bytes, and the last entry is
// the length.
EncodedLine EncodedAsCode(const QString& line, const host::CodeEncoding& encoding, bool utf8) {
    EncodedLine encoded;
    for (qsizetype at = 0; at < line.size();) {
        const qsizetype units = line[at].isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
        // Must run before the bytes are appended, as the size so far is where this character
        // starts. Both halves of a surrogate pair get the same start.
        encoded.starts.insert(encoded.starts.end(), static_cast<std::size_t>(units), encoded.bytes.size());
        const QString character = line.mid(at, units);
        encoded.bytes += utf8 ? host::EncodeUtf8(character) : encoding.encode(character);
        at += units;
    }
    encoded.starts.push_back(encoded.bytes.size());
    return encoded;
}

// The character of an encoded line that starts at a byte offset, if one does.
std::optional<int> CharacterAt(const EncodedLine& line, std::size_t offset) {
    // For a surrogate pair this finds the first half. An offset inside a multi-byte character is
    // in no entry and gives nothing.
    const auto found = std::find(line.starts.begin(), line.starts.end(), offset);
    if (found == line.starts.end()) return std::nullopt;
    return static_cast<int>(found - line.starts.begin());
}

// How the code a row holds is shown: as UTF-8 or in the encoding (CodeEncoding.h).
EncodedLine ShownLineAsCode(const QTextBlock& block, const project::ProcedureRow& row,
                            const host::CodeEncoding& encoding) {
    return EncodedAsCode(block.text(), encoding, host::ShownAsUtf8(row.code));
}

}  // namespace

// Tokenizes the shown line and takes the first identifier or keyword that touches the cursor.
// Token offsets serve directly as columns of the line, so TokenizerText has to keep one byte for
// each UTF-16 unit.
std::string NameAtCursor(const QPlainTextEdit& pane, const host::CodeEncoding& encoding) {
    const QTextCursor cursor = pane.textCursor();
    const QString line = cursor.block().text();
    const auto column = static_cast<std::size_t>(cursor.positionInBlock());
    const std::string narrow = shell::TokenizerText(line);
    for (const syntax::Token& token : syntax::TokenizeLine(narrow).tokens) {
        const bool named = token.kind == syntax::TokenKind::Identifier || token.kind == syntax::TokenKind::Keyword;
        // Both ends count: with the cursor right behind a name, column equals token.end and the
        // name is still found.
        if (!named || column < token.begin || column > token.end) continue;
        QString name = line.mid(static_cast<qsizetype>(token.begin), static_cast<qsizetype>(token.end - token.begin));
        // Brackets go before the suffix characters: "[Next]" becomes "Next", and "Count%" becomes
        // "Count" in the loop below.
        if (name.startsWith('[') && name.endsWith(']')) name = name.mid(1, name.size() - 2);
        while (!name.isEmpty() && QString("%&!#@$").contains(name.back())) name.chop(1);
        return host::CodeOfShown(encoding, name);
    }
    return {};
}

// The host's parent window owns this object through QObject. The host, the project and the file
// system are kept by reference and must outlive it.
NavigationCommands::NavigationCommands(shell::ToolHost& host, const project::Project& project,
                                       const host::FileSystem& files)
    : QObject(&host.parentWindow()), host_(host), project_(project), files_(files) {
    connect(&host.action(shell::menu::kGoToDefinition), &QAction::triggered, this, &NavigationCommands::goToDefinition);
    connect(&host.action(shell::menu::kGoBack), &QAction::triggered, this, &NavigationCommands::goBack);
    connect(&host.action(shell::menu::kListUses), &QAction::triggered, this, &NavigationCommands::listUses);
    connect(&host.events(), &shell::ToolEvents::sourceWindowActivated, this, &NavigationCommands::watchClicks);
    connect(&host.events(), &shell::ToolEvents::projectChanged, this, &NavigationCommands::forgetProject);
}

void NavigationCommands::watchClicks(shell::SourceWindow* window) {
    if (!window || window->property(kWatched).toBool()) return;
    window->setProperty(kWatched, true);
    // A QPlainTextEdit gets its mouse events through its viewport, so the filter sits there and
    // not on the pane.
    window->text().viewport()->installEventFilter(this);
}

// Ctrl+click: the cursor goes where the click was, then on to the definition.
bool NavigationCommands::eventFilter(QObject* watched, QEvent* event) {
    // Every path returns false, so the pane still handles the event itself.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto& click = static_cast<const QMouseEvent&>(*event);
    if (click.button() != Qt::LeftButton || !(click.modifiers() & Qt::ControlModifier)) return false;
    auto* pane = qobject_cast<QPlainTextEdit*>(watched->parent());
    if (!pane) return false;
    // The click's position is relative to the viewport, which is what cursorForPosition expects.
    // The cursor has to move first because goToDefinition reads the name from it.
    pane->setTextCursor(pane->cursorForPosition(click.position().toPoint()));
    goToDefinition();
    return false;
}

const host::CodeEncoding& NavigationCommands::encoding() { return host_.settingValues().codeEncoding(); }

// The rows and places of the old project mean nothing in the new one.
void NavigationCommands::forgetProject() {
    // Makes the next call of navigation() build a new index.
    navigation_.reset();
    back_.clear();
    listed_.clear();
    if (placesWindow_) placesWindow_->hide();
}

const NavigationIndex& NavigationCommands::navigation() {
    if (!navigation_) {
        // Restores the cursor when the block ends, so the wait cursor covers the whole reading and
        // indexing of the sources.
        const host::OverridePointer busy(Qt::WaitCursor);
        navigation_.emplace(project_, index::IndexProject(project_, files_));
    }
    return *navigation_;
}

// The section chosen in the lists goes first, and the window is asked when there is none. That
// section belongs to the host and not to the window passed, so callers pass the active one.
std::optional<project::RowNumber> NavigationCommands::rowShownIn(const shell::SourceWindow& source) {
    if (const std::optional<project::RowNumber> shown = host_.lists().browsing().shownSection()) return shown;
    // A file window shows its file's first section until one is chosen from the lists.
    const auto firstLine = static_cast<std::uint32_t>(source.pane().shownLineNumber(0));
    const std::optional<project::SourcePlace> file = project::PlaceOf(project_, source.source());
    if (!file) return std::nullopt;
    return navigation().rowShowing(*file, firstLine);
}

// For "é = x" in UTF-8 with the cursor before x, the character position is 4, the byte offset 5
// and the column asked for 6.
index::SymbolId NavigationCommands::symbolUnderCursor(const shell::SourceWindow& source) {
    const std::optional<project::RowNumber> row = rowShownIn(source);
    if (!row) return index::kNoSymbol;
    const QTextCursor cursor = source.text().textCursor();
    const project::ProcedureRow& shown = project_.procedures.row(*row);
    const EncodedLine line = ShownLineAsCode(cursor.block(), shown, encoding());
    // A line edited in the pane, or a pane that shows no row, has no columns the index knows.
    if (line.bytes != CodeLine(shown.code, static_cast<std::size_t>(cursor.blockNumber()))) return index::kNoSymbol;
    const std::size_t offset = line.starts[static_cast<std::size_t>(cursor.positionInBlock())];
    // Offsets count from 0 and the index's columns from 1.
    return navigation().symbolAt(*row, cursor.blockNumber(), static_cast<std::uint32_t>(offset + 1));
}

// Ends in one of three ways: the declaration opens, a note says where a known symbol without a
// place is declared, or a note says that nothing was found.
void NavigationCommands::goToDefinition() {
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (!source) return;
    // The name serves the messages and the early return on a comment or blank; the symbol itself
    // is looked up by position.
    const std::string name = NameAtCursor(source->text(), encoding());
    if (name.empty()) return;
    const index::SymbolId id = symbolUnderCursor(*source);
    // An invalid id is accepted here and gives no place, so the test for a valid one can follow.
    if (const std::optional<CodePlace> place = navigation().declarationOf(id)) return open(*place);
    if (id.valid()) return noteOutsideCode(id, name);
    host_.showStatusNote("No definition of " + host::ShownName(encoding(), name).toStdString() + " found");
}

// A control is declared in its form's description, which no section of code shows.
void NavigationCommands::noteOutsideCode(index::SymbolId id, const std::string& name) {
    // The id must be valid, as it indexes the files directly; goToDefinition checks that before it
    // calls.
    const index::SymbolIndex& symbols = navigation().symbols();
    const std::string& file = symbols.files()[id.file].fileName;
    host_.showStatusNote(host::ShownName(encoding(), name).toStdString() + " is declared in " +
                         host::ShownName(encoding(), file).toStdString() + ", line " +
                         std::to_string(symbols.symbol(id).at.line) + ", outside its code");
}

void NavigationCommands::listUses() {
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (!source) return;
    const std::string name = NameAtCursor(source->text(), encoding());
    if (name.empty()) return;
    const QString shownName = host::ShownName(encoding(), name);
    // With no symbol under the cursor the list is empty too, so the note below answers both cases.
    const std::vector<CodePlace> uses = navigation().usesOf(symbolUnderCursor(*source));
    if (uses.empty()) return host_.showStatusNote("No use of " + shownName.toStdString() + " found");
    showPlaces(uses, "Uses of " + shownName);
}

void NavigationCommands::showPlaces(const std::vector<CodePlace>& places, const QString& title) {
    // The window is made on the first list and reused. If it has been destroyed, the QPointer is
    // null and the window and its table are made again together.
    if (!placesWindow_) {
        placesWindow_ = new QDialog(&host_.parentWindow());
        placesWindow_->setObjectName("frmPlaces");
        placesList_ = new shell::PlacesTable(placesWindow_);
        placesList_->setObjectName("List1");
        (new QVBoxLayout(placesWindow_))->addWidget(placesList_);
        placesWindow_->resize(520, 300);
        connect(placesList_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
            const std::size_t index = shell::PlacesTable::placeOf(*item);
            // The item's index points into listed_, which forgetProject may have emptied since the
            // table was filled.
            if (index < listed_.size()) open(listed_[index]);
        });
    }
    // Kept in the same order as the columns built below, so that a row of the table and its entry
    // here share an index.
    listed_ = places;
    std::vector<shell::PlaceColumns> columns;
    for (const CodePlace& place : places)
        columns.push_back({host::ShownName(encoding(), place.file), host::ShownName(encoding(), place.section),
                           static_cast<std::int64_t>(place.fileLine), {}});
    placesList_->setPlaces(columns);
    placesWindow_->setWindowTitle(title);
    placesWindow_->show();
    placesWindow_->raise();
    placesWindow_->activateWindow();  // its keys: arrows, Enter opens
}

// Notes where the cursor is, so that Alt+Left comes back, and shows the place.
void NavigationCommands::open(const CodePlace& place) {
    // Has to come before show, which moves away from this position. Without a shown row nothing is
    // noted, but the place still opens.
    if (const shell::SourceWindow* source = host_.clientArea().activeSource()) {
        if (const std::optional<project::RowNumber> shown = rowShownIn(*source)) {
            CodePlace here;
            here.row = *shown;
            // Column and length stay 0, so coming back goes to the line and selects nothing.
            here.line = source->text().textCursor().blockNumber();
            back_.push_back(std::move(here));
        }
    }
    show(place);
}

// The row at its line, with the name there selected.
void NavigationCommands::show(const CodePlace& place) {
    host_.lists().browsing().showRowAt(place.row, place.line);
    // Asked for after showRowAt, so that it is the window active once the row is shown.
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (place.column == 0 || !source) return;
    QPlainTextEdit& pane = source->text();
    const QTextBlock block = pane.document()->findBlockByNumber(place.line);
    const EncodedLine line = ShownLineAsCode(block, project_.procedures.row(place.row), encoding());
    // Column 6 and length 3 give the byte offsets 5 and 8. If either is not the start of a
    // character or the line's end, the row stays shown without a selection.
    const std::optional<int> from = CharacterAt(line, place.column - 1);
    const std::optional<int> to = CharacterAt(line, place.column - 1 + place.length);
    if (!from || !to) return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + *from);
    // Moves the end and keeps the anchor, which selects the name and leaves the cursor right
    // behind it, where NameAtCursor still finds it.
    cursor.setPosition(block.position() + *to, QTextCursor::KeepAnchor);
    pane.setTextCursor(cursor);
}

void NavigationCommands::goBack() {
    if (back_.empty()) return;
    // Copied because pop_back destroys the element. It goes to show and not to open, so going back
    // adds nothing to the stack.
    const CodePlace place = back_.back();
    back_.pop_back();
    show(place);
}

}  // namespace quillbox::xref
