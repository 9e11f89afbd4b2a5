#include "shell/ProjectWindow.h"

#include "base/NameAndVersion.h"
#include "host/qtkit/ShownText.h"
#include "host/qtkit/WindowOwner.h"
#include "shell/PlaceArithmetic.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace quillbox::shell {

namespace {

constexpr int kItemBytes = Qt::UserRole;

QPushButton* StripButton(QWidget* strip, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, strip);
    button->setObjectName(name);
    strip->layout()->addWidget(button);
    return button;
}

}  // namespace

ProjectWindow::ProjectWindow(host::Dialogs& dialogs, QWidget& mainWindow)
    : QWidget(nullptr, Qt::Tool), dialogs_(dialogs), mainWindow_(mainWindow) {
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
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) itemSelected(row);
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (list_->row(item) == rowBeforePress_) itemSelected(rowBeforePress_);
    });
    resize(240, 320);
}

void ProjectWindow::addItem(const std::string& item) {
    auto* entry = new QListWidgetItem(host::ShownName(item).replace('\t', ' ').trimmed());
    entry->setData(kItemBytes, QByteArray::fromStdString(item));
    list_->addItem(entry);
}

std::string ProjectWindow::itemText(int row) const {
    const QListWidgetItem* entry = list_->item(row);
    return entry ? entry->data(kItemBytes).toByteArray().toStdString() : std::string();
}

int ProjectWindow::itemCount() const { return list_->count(); }

void ProjectWindow::clearList() { list_->clear(); }

void ProjectWindow::selectFirstItem() {
    if (list_->count() == 0) return;
    if (list_->currentRow() == 0) itemSelected(0);
    else list_->setCurrentRow(0);
}

void ProjectWindow::itemSelected(int row) {
    const std::string item = itemText(row);
    if (item.find("CodeCounsel") != std::string::npos) {
        emit reportScreensSelected(".OPT");
    } else if (item.find("CodeLinker") != std::string::npos) {
        emit reportScreensSelected(".XRF");
    } else {
        emit fileSelected(item.substr(0, item.find('\t')));
    }
}

bool ProjectWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        host::SetOwner(*this, &mainWindow_);
    return QWidget::event(event);
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

void ProjectWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int stripHeight = buttonStrip_->height();
    buttonStrip_->setGeometry(0, height() - stripHeight, width(), stripHeight);
    // The list reaches 50 twips into the button strip, keeping its top edge.
    list_->setGeometry(0, list_->y(), width(), height() - stripHeight + shell::PixelsFromTwips(50));
    list_->raise();
}

bool ProjectWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        rowBeforePress_ = list_->currentRow();
    return QWidget::eventFilter(watched, event);
}

void ProjectWindow::viewCode() {
    host::SetOwner(*this, nullptr);
    mainWindow_.show();
    mainWindow_.raise();
    mainWindow_.activateWindow();
}

void ProjectWindow::printCode() {
    if (list_->currentRow() < 0 || list_->selectedItems().isEmpty()) return;
    dialogs_.ask({"Not yet built", kProgramTitle, host::MessageButtons::Ok, host::MessageIcon::None});
}

}  // namespace quillbox::shell
