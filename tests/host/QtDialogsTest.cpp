#include "host/qt/QtDialogs.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace quillbox::host {
namespace {

TEST(QtDialogs, SaveFileOffersThePresetNameAndAddsTheDefaultExtension) {
    const testing::TempFolder folder;
    QtDialogs dialogs;
    QString offered;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            offered = dialog->selectedFiles().value(0);
            dialog->selectFile(QString::fromStdString((folder.path() / "chosen").string()));
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    const std::optional<std::string> chosen =
        dialogs.saveFile({"Print to PDF file", (folder.path() / "Report.OPT.pdf").string(), "pdf",
                          "PDF files (*.pdf)|*.pdf"});
    EXPECT_EQ(offered.toStdString(), (folder.path() / "Report.OPT.pdf").string());
    EXPECT_EQ(chosen, (folder.path() / "chosen.pdf").string());
}

}  // namespace
}  // namespace quillbox::host
