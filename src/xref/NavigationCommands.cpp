/*
 * Takes the name under the cursor of the active source window and leads to the code that defines
 * or uses it. Menu actions and Ctrl+click both start from that name; the definitions come from the
 * finder given on construction, the uses from a search of the whole project. A single definition
 * opens at once, while several definitions, or uses in any number, go through one reusable list
 * window. Each jump made this way first pushes the present position on a stack, which going back
 * pops.
 */
#include "xref/NavigationCommands.h"

#include "base/Text.h"
#include "host/qtkit/ShownText.h"
#include "project/Project.h"
#include "project/SourceReader.h"
#include "shell/ClientArea.h"
#include "shell/MenuNames.h"
#include "shell/SettingValues.h"
#include "shell/CodeBrowsing.h"
#include "shell/SourceWindow.h"
#include "shell/SyntaxHighlighter.h"
#include "shell/ToolEvents.h"
#include "shell/ToolHost.h"
#include "shell/ToolbarLists.h"
#include "syntax/VbTokenizer.h"
#include "xref/UseSites.h"

#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace quillbox::xref {
namespace {

constexpr const char* kWatched = "quillboxClicksWatched";

// The code line of a row that is file line `fileLine`; 0 when none is.
int CodeLineOf(const project::ProcedureRow& row, std::uint32_t fileLine) {
    const auto lines = static_cast<std::uint32_t>(std::count(row.code.begin(), row.code.end(), '\n'));
    for (std::uint32_t i = 0; i < lines; ++i)
        if (row.lines.fileLine(i) == fileLine) return static_cast<int>(i);
    return 0;
}

}  // namespace

// Tokenizes the cursor's line and cuts the name out of the shown text, not the tokenizer's copy.
// Token offsets found in narrow index line directly, so both must keep the same positions.
std::string NameAtCursor(const QPlainTextEdit& pane, const host::CodeEncoding& encoding) {
    const QTextCursor cursor = pane.textCursor();
    const QString line = cursor.block().text();
    const auto column = static_cast<std::size_t>(cursor.positionInBlock());
    const std::string narrow = shell::TokenizerText(line);
    for (const syntax::Token& token : syntax::TokenizeLine(narrow).tokens) {
        const bool named = token.kind == syntax::TokenKind::Identifier || token.kind == syntax::TokenKind::Keyword;
        // The end counts as inside, so a cursor just behind a name still finds it: in "Call Foo",
        // Foo spans 5 to 8 and column 8 matches. Where two tokens touch, the earlier one wins.
        if (!named || column < token.begin || column > token.end) continue;
        QString name = line.mid(static_cast<qsizetype>(token.begin), static_cast<qsizetype>(token.end - token.begin));
        // "[Total]" becomes "Total", and "Total%" loses its suffix below, to match names that are
        // stored without either.
        if (name.startsWith('[') && name.endsWith(']')) name = name.mid(1, name.size() - 2);
        while (!name.isEmpty() && QString("%&!#@$").contains(name.back())) name.chop(1);
        return host::CodeOfShown(encoding, name);
    }
    return {};
}

// The main window is the QObject parent and so deletes this object; host and project are held by
// reference and must outlive it.
NavigationCommands::NavigationCommands(shell::ToolHost& host, const project::Project& project,
                                       DefinitionFinder definitions)
    : QObject(&host.parentWindow()), host_(host), project_(project), definitions_(std::move(definitions)) {
    connect(&host.action(shell::menu::kGoToDefinition), &QAction::triggered, this, &NavigationCommands::goToDefinition);
    connect(&host.action(shell::menu::kGoBack), &QAction::triggered, this, &NavigationCommands::goBack);
    connect(&host.action(shell::menu::kListUses), &QAction::triggered, this, &NavigationCommands::listUses);
    connect(&host.events(), &shell::ToolEvents::sourceWindowActivated, this, &NavigationCommands::watchClicks);
}

void NavigationCommands::watchClicks(shell::SourceWindow* window) {
    // A window can be activated many times; the property marks it so that its filter is installed
    // once.
    if (!window || window->property(kWatched).toBool()) return;
    window->setProperty(kWatched, true);
    // Mouse events of a text pane arrive at its viewport, not at the pane itself.
    window->text().viewport()->installEventFilter(this);
}

// Ctrl+click: the cursor goes where the click was, then on to the definition.
bool NavigationCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto& click = static_cast<const QMouseEvent&>(*event);
    if (click.button() != Qt::LeftButton || !(click.modifiers() & Qt::ControlModifier)) return false;
    // The filter sits on the viewport, whose parent is the pane. The click position is in viewport
    // coordinates, as cursorForPosition expects.
    auto* pane = qobject_cast<QPlainTextEdit*>(watched->parent());
    if (!pane) return false;
    pane->setTextCursor(pane->cursorForPosition(click.position().toPoint()));
    goToDefinition();
    // False lets the pane handle the release as well.
    return false;
}

void NavigationCommands::goToDefinition() {
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (!source) return;
    const std::string name = NameAtCursor(source->text(), host_.settingValues().codeEncoding());
    if (name.empty()) return;
    // Row numbers start at 1, so 0 tells the finder that no row is shown.
    const project::RowNumber shown = host_.lists().browsing().shownSection().value_or(0);
    go(definitions_(name, shown), "Definitions of " + host::ShownName(host_.settingValues().codeEncoding(), name), name);
}

void NavigationCommands::listUses() {
    const shell::SourceWindow* source = host_.clientArea().activeSource();
    if (!source) return;
    const std::string name = NameAtCursor(source->text(), host_.settingValues().codeEncoding());
    if (name.empty()) return;
    const QString shownName = host::ShownName(host_.settingValues().codeEncoding(), name);
    const std::vector<CodePlace> uses = usesOf(name);
    if (uses.empty()) return host_.showStatusNote("No use of " + shownName.toStdString() + " found");
    showPlaces(uses, "Uses of " + shownName);
}

// Builds the use sites of every procedure on each call and keeps those whose defining row has the
// name, ignoring case. Procedures sharing a name each bring their own sites, so one line can be
// listed more than once.
std::vector<CodePlace> NavigationCommands::usesOf(const std::string& name) const {
    LinkerProgress quiet;
    std::vector<CodePlace> uses;
    for (const UseSite& site : FindUseSites(project_, quiet)) {
        if (!text::EqualsIgnoringCase(project::SearchName(project_.procedures.row(site.definedRow).name), name)) continue;
        const project::ProcedureRow& row = project_.procedures.row(site.usedRow);
        // The place needs a line within the row, while its label shows the line within the file.
        uses.push_back({site.usedRow, CodeLineOf(row, site.usedLine),
                        site.usedFile + "\t" + site.usedProcedure + "\tline " + std::to_string(site.usedLine)});
    }
    return uses;
}

void NavigationCommands::go(const std::vector<CodePlace>& places, const QString& title, const std::string& name) {
    if (places.empty())
        return host_.showStatusNote("No definition of " + host::ShownName(host_.settingValues().codeEncoding(), name).toStdString() +
                                    " found");
    if (places.size() == 1) return open(places.front());
    showPlaces(places, title);
}

void NavigationCommands::showPlaces(const std::vector<CodePlace>& places, const QString& title) {
    // The window is built on first use and then refilled; the QPointer turns null if the dialog is
    // destroyed, and a new one is built.
    if (!placesWindow_) {
        placesWindow_ = new QDialog(&host_.parentWindow());
        placesWindow_->setObjectName("frmPlaces");
        placesList_ = new QListWidget(placesWindow_);
        placesList_->setObjectName("List1");
        (new QVBoxLayout(placesWindow_))->addWidget(placesList_);
        placesWindow_->resize(520, 300);
        connect(placesList_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            // The list row doubles as the index into listed_, so both must hold the same places in
            // the same order. A row of -1 becomes a huge index and fails the check.
            const auto index = static_cast<std::size_t>(placesList_->row(item));
            if (index < listed_.size()) open(listed_[index]);
        });
    }
    // Kept as a copy because the window stays open after the caller's vector is gone.
    listed_ = places;
    placesList_->clear();
    for (const CodePlace& place : places) placesList_->addItem(host::ShownName(host_.settingValues().codeEncoding(), place.label));
    placesList_->setCurrentRow(0);
    placesWindow_->setWindowTitle(title);
    placesWindow_->show();
    placesWindow_->raise();
}

// Notes where the cursor is, so that Alt+Left comes back, and shows the place.
void NavigationCommands::open(const CodePlace& place) {
    // Must come before showRowAt, which changes what is shown. Without an active source or a shown
    // section nothing is noted, and the jump still happens.
    if (const shell::SourceWindow* source = host_.clientArea().activeSource()) {
        if (const auto shown = host_.lists().browsing().shownSection())
            back_.push_back({*shown, source->text().textCursor().blockNumber(), {}});
    }
    host_.lists().browsing().showRowAt(place.row, place.line);
}

void NavigationCommands::goBack() {
    if (back_.empty()) return;
    // Copied, since pop_back destroys the element. Going back notes no position of its own, so
    // repeated calls walk further back.
    const CodePlace place = back_.back();
    back_.pop_back();
    host_.lists().browsing().showRowAt(place.row, place.line);
}

}  // namespace quillbox::xref
