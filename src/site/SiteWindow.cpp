/*
 * Shows progress while a site is written: one label keeps a fixed activity text, the other takes
 * each file name, converted through the encoding.
 */
#include "site/SiteWindow.h"

#include "host/qtkit/ShownText.h"

#include <QLabel>

namespace quillbox::site {

SiteWindow::SiteWindow(QWidget* mainWindow, const host::CodeEncoding& encoding)
    : ProgressWindow(mainWindow, "frmSite", "Export as HTML"), encoding_(encoding), file_(addLabel("lblFile")) {
    addLabel("lblActivity").setText("Writing the pages of the site");
}

void SiteWindow::showFile(std::string_view fileName) { file_.setText(host::ShownName(encoding_, fileName)); }

}  // namespace quillbox::site
