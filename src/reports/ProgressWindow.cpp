/*
 * Builds a small fixed-width dialog whose labels stack above a version line. A derived window adds
 * its labels first and then calls showOverMainWindow, which fixes the size from the labels
 * present, centres the window and paints it before the work starts. A main window is required,
 * since the parent is dereferenced for centring.
 */
#include "reports/ProgressWindow.h"

#include "base/NameAndVersion.h"
#include "shell/WindowPlaces.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace quillbox::reports {

namespace {

constexpr int kWidth = 380;

}  // namespace

ProgressWindow::ProgressWindow(QWidget* mainWindow, std::string_view name, std::string_view caption)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->setSpacing(8);
    // addLabel relies on these three items, the stretch, the spacing and the version label,
    // staying last in the layout.
    layout->addStretch();
    auto* version = new QLabel(QString::fromStdString(NameAndVersion()), this);
    version->setObjectName("lblVersie");
    layout->addSpacing(6);
    layout->addWidget(version);
}

QLabel& ProgressWindow::addLabel(std::string_view name) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // The ignored width keeps a long text from asking for a wider window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* rows = static_cast<QVBoxLayout*>(layout());
    // With three items at first, the first label goes in at index 0; the count is then 4 and the
    // next goes in at index 1, below it.
    rows->insertWidget(rows->count() - 3, label);  // above the stretch, the spacing and the version
    return *label;
}

void ProgressWindow::showOverMainWindow() {
    // Reserves one line of text for a label that is still empty, so the fixed height has room for
    // text set later.
    for (QLabel* label : findChildren<QLabel*>()) label->setMinimumHeight(label->fontMetrics().height());
    layout()->activate();
    // The size is settled before centring, which depends on it.
    setFixedSize(kWidth, sizeHint().height());
    shell::CentreOverMainWindow(*this, *parentWidget());
    show();
    raise();
    // Painted before the work starts, with the main window where the question box was.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Paints at once instead of waiting for the event loop, which the coming work may hold up.
    repaint();
}

}  // namespace quillbox::reports
