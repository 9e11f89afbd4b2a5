/*
 * Shows how far a listing run has come and lets the user stop it. The run changes three labels
 * through the show methods and yields through pump_, which is where the labels get painted and a
 * click on Cancel is handled. A confirmed Cancel becomes a request on pump_, which the run reads
 * back through cancelRequested, so nothing here breaks off the printing by itself.
 */
#include "printing/ListingWindow.h"

#include "base/NameAndVersion.h"
#include "host/qtkit/ShownText.h"
#include "printing/ListingTexts.h"
#include "shell/WindowPlaces.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox::printing {

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The ignored width keeps a long procedure heading from widening the window; the minimum height of
// one text line keeps the item row open while its text is still empty.
QLabel* AddLabel(QWidget* parent, QLayout* layout, std::string_view name, std::string_view text) {
    auto* label = new QLabel(Text(text), parent);
    label->setObjectName(Text(name));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setMinimumHeight(label->fontMetrics().height());
    layout->addWidget(label);
    return label;
}

}  // namespace

ListingWindow::ListingWindow(QWidget* mainWindow, const host::CodeEncoding& encoding, host::Dialogs& dialogs)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      encoding_(encoding),
      dialogs_(dialogs) {
    setObjectName(Text(listing::kWindowName));
    setWindowTitle(Text(listing::kWindowCaption));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    auto* frame = new QGroupBox(Text(listing::kStatusFrameCaption), this);
    frame->setObjectName(Text(listing::kStatusFrame));
    auto* rows = new QVBoxLayout(frame);
    page_ = AddLabel(frame, rows, listing::kPageLabel, listing::kFirstPage);
    activity_ = AddLabel(frame, rows, listing::kActivityLabel, listing::kStarting);
    item_ = AddLabel(frame, rows, listing::kItemLabel, "");
    layout->addWidget(frame);
    auto* bottom = new QHBoxLayout;
    auto* version = new QLabel(QString::fromStdString(NameAndVersion()), this);
    version->setObjectName("lblVersie");
    bottom->addWidget(version, 1);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName(Text(listing::kCancelButton));
    // Enter must not press Cancel, which an auto-default button in a dialog would allow.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &ListingWindow::reject);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
}

void ListingWindow::showOverMainWindow() {
    // The layout is activated first so that sizeHint counts the finished rows; the height is then
    // fixed together with the width of 400.
    layout()->activate();
    setFixedSize(400, sizeHint().height());
    shell::CentreOverMainWindow(*this, *parentWidget());
    show();
    raise();
    // Painted before the run starts, with the main window where the question box was.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

// The labels change thousands of times in a run; they are painted when the run yields.
void ListingWindow::showPage(std::string_view text) { page_->setText(host::ShownName(encoding_, text)); }
void ListingWindow::showActivity(std::string_view text) { activity_->setText(host::ShownName(encoding_, text)); }
void ListingWindow::showItem(std::string_view text) { item_->setText(host::ShownName(encoding_, text)); }

// QDialog::reject is not called, so the window stays open after either answer. Yes only records
// the request, and the run stops when it next asks cancelRequested; after No it goes on.
void ListingWindow::reject() {
    const host::Answer answer = dialogs_.ask({std::string(listing::kCancelQuestion), std::string(listing::kCancelTitle),
                                              host::MessageButtons::YesNo, host::MessageIcon::Stop});
    if (answer == host::Answer::Yes) pump_.requestCancel();
}

}  // namespace quillbox::printing
