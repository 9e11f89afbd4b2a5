#pragma once

#include "reports/ProgressWindow.h"
#include "site/SiteWriter.h"

class QLabel;

namespace quillbox::site {

// frmSite, "Export as HTML": while the site is written, the file whose page is being made.
class SiteWindow : public reports::ProgressWindow, public SiteProgress {
    Q_OBJECT
public:
    explicit SiteWindow(QWidget* mainWindow);
    void showFile(std::string_view fileName) override;
    void yield() override { yieldToHost(); }

private:
    QLabel& file_;
};

}  // namespace quillbox::site
