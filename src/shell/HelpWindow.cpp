/*
 * Shows the bundled help pages in a browser window, where both public calls end in showPage.
 */
#include "shell/HelpWindow.h"

#include "host/qtkit/WindowOwner.h"
#include "shell/ShellResources.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quillbox::shell {

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)) {
    LoadShellResources();
    setObjectName("HelpWindow");
    setWindowTitle("QuillBox Help");
    // An open help window must not keep the program running after the last other window has
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName("helpBrowser");
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

void HelpWindow::showContents() { showPage("contents.html"); }

void HelpWindow::showTopic(int topic) {
    const QString page = QString("topic%1.html").arg(topic);
    // Topic 12 asks for topic12.html. QFile names the resource as ":/help/", while the browser
    // below needs the same place as a "qrc:" URL.
    showPage(QFile::exists(":/help/" + page) ? page : "contents.html");
}

void HelpWindow::showPage(const QString& page) {
    browser_->setSource(QUrl("qrc:/help/" + page));
    // Null if no owner was set or if the owner has been destroyed.
    if (owner_) host::SetOwner(*this, owner_);
    show();
    raise();
    activateWindow();
}

}  // namespace quillbox::shell
