#pragma once

#include "reports/ProgressWindow.h"
#include "xref/CrossReference.h"

class QLabel;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::xref {

// Form10, "CodeLinker": while one build works, the file (Label2) and the procedure
// (Label1) being cross-referenced.
class CrossReferenceWindow : public reports::ProgressWindow, public LinkerProgress {
    Q_OBJECT
public:
    // The names show in the encoding.
    CrossReferenceWindow(QWidget* mainWindow, const host::CodeEncoding& encoding);

    // Both change once per row, tens of thousands of times: they are painted when the
    // build yields.
    void showFile(std::string_view fileName) override;
    void showProcedure(std::string_view name) override;
    void yield() override { yieldToHost(); }

private:
    const host::CodeEncoding& encoding_;
    QLabel& file_;
    QLabel& procedure_;
};

}  // namespace quillbox::xref
