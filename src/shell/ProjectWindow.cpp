#include "shell/ProjectWindow.h"

#include "base/NameAndVersion.h"
#include "host/qtkit/ShownText.h"
#include "host/qtkit/WindowOwner.h"
#include "shell/PlaceArithmetic.h"
#include "shell/ShellKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

namespace quillbox::shell {

namespace {

QPushButton* StripButton(QWidget* strip, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, strip);
    button->setObjectName(name);
    strip->layout()->addWidget(button);
    return button;
}

}  // namespace

ProjectWindow::ProjectWindow(QWidget& mainWindow, const host::CodeEncoding& encoding)
    : QWidget(nullptr, Qt::Tool), mainWindow_(mainWindow), encoding_(encoding) {
    setObjectName("Form11");
    setWindowTitle("Project");
    setAttribute(Qt::WA_QuitOnClose, false);
    buttonStrip_ = new QWidget(this);
    buttonStrip_->setObjectName("Picture1");
    auto* strip = new QHBoxLayout(buttonStrip_);
    strip->setContentsMargins(4, 6, 4, 4);
    QPushButton* viewCode = StripButton(buttonStrip_, "Command1", "View Code");
    QPushButton* printCode = StripButton(buttonStrip_, "Command2", "Print Code");
    connect(viewCode, &QPushButton::clicked, this, &ProjectWindow::viewCode);
    connect(printCode, &QPushButton::clicked, this, &ProjectWindow::printCode);
    buttonStrip_->setFixedHeight(buttonStrip_->sizeHint().height());

    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    list_->setAccessibleName("Project files");
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) itemSelected(row);
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (list_->row(item) == rowBeforePress_) itemSelected(rowBeforePress_);
    });
    // Enter (or a double click) opens the item: its window takes the keys.
    connect(list_, &QListWidget::itemActivated, this, [this] { emit itemOpened(); });
    resize(240, 320);
}

void ProjectWindow::addFile(const std::string& fileName, project::SourcePlace source) {
    entries_.addFile(fileName, source);
    addItem(entries_.entries().back());
}

void ProjectWindow::addHeading(const std::string& name, bool startup) {
    entries_.addHeading(name);
    addItem(entries_.entries().back());
    QListWidgetItem* item = list_->item(list_->count() - 1);
    QFont font = item->font();
    font.setBold(startup);
    item->setFont(font);
}

void ProjectWindow::addReportScreen(const std::string& name, std::string_view reportCaptionPart) {
    entries_.addReportScreen(name, reportCaptionPart);
    addItem(entries_.entries().back());
}

std::vector<ProjectItems::Item> ProjectWindow::items() const {
    std::vector<Item> items;
    int row = 0;
    for (const ProjectEntry& entry : entries_.entries())
        if (const bool selected = isItemSelected(row++); !entry.heading)
            items.push_back({entry.text, entry.isReportScreen(), selected, entry.source});
    return items;
}

// A group's files stand indented under their project's heading.
void ProjectWindow::addItem(const ProjectEntry& entry) {
    const bool underHeading = !entry.heading && !entry.isReportScreen() &&
                              std::any_of(entries_.entries().begin(), entries_.entries().end(),
                                          [](const ProjectEntry& e) { return e.heading; });
    list_->addItem((underHeading ? QString("    ") : QString()) +
                   host::ShownName(encoding_, entry.text).replace('\t', ' ').trimmed());
}

std::string ProjectWindow::itemText(int row) const {
    const std::vector<ProjectEntry>& entries = entries_.entries();
    return row >= 0 && row < itemCount() ? entries[static_cast<std::size_t>(row)].text : std::string();
}

bool ProjectWindow::isItemSelected(int row) const {
    const QListWidgetItem* entry = list_->item(row);
    return entry && entry->isSelected();
}

int ProjectWindow::itemCount() const { return list_->count(); }

void ProjectWindow::clearList() {
    entries_.clear();
    list_->clear();
}

void ProjectWindow::selectFirstItem() {
    const std::vector<ProjectEntry>& entries = entries_.entries();
    const auto first = std::find_if(entries.begin(), entries.end(), [](const ProjectEntry& e) { return !e.heading; });
    if (first == entries.end()) return;
    const int row = static_cast<int>(first - entries.begin());
    if (list_->currentRow() == row) itemSelected(row);
    else list_->setCurrentRow(row);
}

void ProjectWindow::itemSelected(int row) {
    // Bringing the item's window forward activates it, and with it the main window: the
    // user choosing in the list keeps the list for the next key.
    const bool chosenHere = QApplication::activeWindow() == this;
    const ProjectEntry& entry = entries_.entries()[static_cast<std::size_t>(row)];
    if (entry.heading) return;
    if (entry.isReportScreen()) {
        emit reportScreensSelected(QString::fromStdString(entry.reportCaptionPart));
    } else {
        emit fileSelected(entry.source);
    }
    if (chosenHere) takeKeys();
}

void ProjectWindow::takeKeys() {
    raise();
    activateWindow();
    list_->setFocus();
}

void ProjectWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // Docked, it shows and hides with its dock.
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) dock->setVisible(visible);
}

bool ProjectWindow::event(QEvent* event) {
    if (isWindow() && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        host::SetOwner(*this, &mainWindow_);
        // A window without parent: the main window's keys reach it only as its own.
        if (auto* main = qobject_cast<QMainWindow*>(&mainWindow_)) ShareMenuKeys(*main->menuBar(), *this);
    }
    return QWidget::event(event);
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from closing the window; hiding it keeps the list for the next
    // show.
    event->ignore();
    hide();
}

// The strip keeps its height at the bottom and the list takes the rest. 50 twips are 50 / 15 =
// 3.33, rounded to 3 pixels: in a window 320 high with a strip of 40, the strip starts at 280 and
// a list at y 0 ends at 283. raise() puts the list on top in the shared pixels.
void ProjectWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int stripHeight = buttonStrip_->height();
    buttonStrip_->setGeometry(0, height() - stripHeight, width(), stripHeight);
    // The list reaches 50 twips into the button strip, keeping its top edge.
    list_->setGeometry(0, list_->y(), width(), height() - stripHeight + PixelsFromTwips(50));
    list_->raise();
}

bool ProjectWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        rowBeforePress_ = list_->currentRow();
    return QWidget::eventFilter(watched, event);
}

void ProjectWindow::viewCode() {
    // While owned, this window stays in front of the main window, so the owner has to go before
    // raise() can bring the main window forward.
    host::SetOwner(*this, nullptr);
    mainWindow_.show();
    mainWindow_.raise();
    mainWindow_.activateWindow();
}

void ProjectWindow::printCode() {
    if (!list_->selectedItems().isEmpty()) emit printCodeRequested();
}

}  // namespace quillbox::shell
