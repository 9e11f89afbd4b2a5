/*
 * Puts the file and procedure names of the row being worked on, converted from the code's
 * encoding, into two labels that are added once on construction and only rewritten afterwards.
 */
#include "xref/CrossReferenceWindow.h"

#include "host/qtkit/ShownText.h"
#include "xref/LinkerTexts.h"

#include <QLabel>

namespace quillbox::xref {

CrossReferenceWindow::CrossReferenceWindow(QWidget* mainWindow, const host::CodeEncoding& encoding)
    : ProgressWindow(mainWindow, linker::kWindowName, linker::kWindowCaption),
      encoding_(encoding),
      file_(addLabel(linker::kFileLabel)),
      procedure_(addLabel(linker::kProcedureLabel)) {
    // Starting from the label's own font keeps its family and size.
    QFont bold = file_.font();
    bold.setBold(true);
    file_.setFont(bold);
}

void CrossReferenceWindow::showFile(std::string_view fileName) { file_.setText(host::ShownName(encoding_, fileName)); }

void CrossReferenceWindow::showProcedure(std::string_view name) { procedure_.setText(host::ShownName(encoding_, name)); }

}  // namespace quillbox::xref
