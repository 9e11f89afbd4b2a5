#pragma once

#include "reports/ProgressWindow.h"
#include "site/SiteWriter.h"

class QLabel;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::site {

// frmSite, "Export as HTML": while the site is written, the file whose page is being made.
class SiteWindow : public reports::ProgressWindow, public SiteProgress {
    Q_OBJECT
public:
    // The file names show in the encoding.
    SiteWindow(QWidget* mainWindow, const host::CodeEncoding& encoding);
    void showFile(std::string_view fileName) override;
    void yield() override { yieldToHost(); }

private:
    const host::CodeEncoding& encoding_;
    QLabel& file_;
};

}  // namespace quillbox::site
