#include "site/SiteWindow.h"

#include "host/qtkit/ShownText.h"

#include <QLabel>

namespace quillbox::site {

SiteWindow::SiteWindow(QWidget* mainWindow)
    : ProgressWindow(mainWindow, "frmSite", "Export as HTML"), file_(addLabel("lblFile")) {
    addLabel("lblActivity").setText("Writing the pages of the site");
}

void SiteWindow::showFile(std::string_view fileName) { file_.setText(host::ShownName(fileName)); }

}  // namespace quillbox::site
