/*
 * Opens real Qt dialogs and answers them from inside the test. A zero-delay timer is queued before
 * each dialog call and fires once the dialog's event loop runs; its handler notes what the dialog
 * shows and then closes it. The notes go into locals of the test, which are checked after the call
 * returns. The timer must therefore be queued first, and the handler must close the dialog, or the
 * call would wait for a user. Message, font and print dialogs are found as the active modal
 * widget, file dialogs by walking the top-level widgets.
 */
#include "host/qt/QtDialogs.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one, and not in the unnamed namespace below.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using quillbox::host::FontChoice;
using quillbox::host::Message;
using quillbox::host::QtDialogs;

// Runs check on the modal dialog that the next call opens, then lets answer close it.
template <typename DialogType>
void WhenShown(std::function<void(DialogType&)> check) {
    // The timer fires after WhenShown has returned, so check is copied into it. Whatever check
    // itself holds by reference must live until the dialog call ends.
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<DialogType*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
    });
}

// Each PDF is named when it is printed; setup does not ask to overwrite the last one.
TEST(QtDialogs, PrinterSetupDoesNotAskToOverwriteTheLastPdf) {
    const quillbox::testing::TempFolder folder;
    const std::string last = folder.write("last.pdf", "%PDF old");
    QtDialogs dialogs;
    dialogs.printer().setOutputFormat(QPrinter::PdfFormat);
    // The PDF named here already exists, which is the condition for a question about overwriting.
    dialogs.printer().setOutputFileName(QString::fromStdString(last));
    QString asked;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        // Both timers belong to the dialog: one left when OK closes it must not fire in a
        // later test, on a dialog gone by then.
        QTimer::singleShot(0, &dialog, [&] {
            // A message box opened by the click on OK runs its own event loop, so this fires while
            // click() is still waiting. Rejecting the box lets click() return.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->reject();
            }
        });
        for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->click();
        // Queued only after the clicks, to close a dialog that OK has left open.
        QTimer::singleShot(0, &dialog, [&] {
            if (dialog.isVisible()) dialog.reject();
        });
    });
    dialogs.printerSetup("QuillBox Printer setup");
    // If no box came up, asked is still a null QString, which compares equal to "".
    EXPECT_EQ(asked, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no file made";
}

TEST(QtDialogs, AShortMessageIsWideEnoughToShowItsTitle) {
    QtDialogs dialogs;
    const QString title = "QuillBox CodeCounsel";
    int width = 0;
    int titleWidth = 0;
    // The message is shorter than the title, so a box sized by its text alone would cut the title
    // off. The title is measured in the box's own font.
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        titleWidth = box.fontMetrics().horizontalAdvance(title);
        box.accept();
    });
    dialogs.ask(Message{"No can Undo...", title.toStdString()});
    // Room for the title and for the icon and buttons of a title bar.
    EXPECT_GE(width, titleWidth + 120);
}

TEST(QtDialogs, TheFontDialogOpensOnTheFamilyTheCurrentFontResolvesTo) {
    QtDialogs dialogs;
    QString shown;
    WhenShown<QFontDialog>([&](QFontDialog& dialog) {
        shown = dialog.currentFont().family();
        dialog.accept();
    });
    const std::optional<FontChoice> chosen = dialogs.chooseFont("Choose a font", {"Arial", 12, true, false});
    // Where Arial is not installed the dialog shows its substitute, so the expected family is the
    // resolved one and not the literal name.
    EXPECT_EQ(shown, QFontInfo(QFont("Arial")).family());
    // OK without a change gives the current font back, under its own name.
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, "Arial");
    EXPECT_EQ(chosen->size, 12);
    EXPECT_TRUE(chosen->bold);
    EXPECT_FALSE(chosen->italic);
}

TEST(QtDialogs, AnotherFamilyChosenInTheFontDialogIsReturned) {
    QtDialogs dialogs;
    WhenShown<QFontDialog>([](QFontDialog& dialog) {
        // Family and size both differ from the Arial 10 passed in, so the result can only come
        // from the dialog.
        dialog.setCurrentFont(QFont("DejaVu Sans Mono", 9));
        dialog.accept();
    });
    const std::optional<FontChoice> chosen = dialogs.chooseFont("Choose a font", {"Arial", 10, false, false});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, "DejaVu Sans Mono");
    EXPECT_EQ(chosen->size, 9);
}

}  // namespace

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
            // value(0) gives an empty string when nothing is selected, where indexing would be out
            // of range.
            offered = dialog->selectedFiles().value(0);
            // Chosen without an extension: the ".pdf" expected below has to be added from the
            // default extension.
            dialog->selectFile(QString::fromStdString((folder.path() / "chosen").string()));
            // QFileDialog declares accept() protected, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    const std::optional<std::string> chosen =
        dialogs.saveFile({"Print to PDF file", (folder.path() / "Report.OPT.pdf").string(), "pdf",
                          "PDF files (*.pdf)|*.pdf", {}});
    EXPECT_EQ(offered.toStdString(), (folder.path() / "Report.OPT.pdf").string());
    EXPECT_EQ(chosen, (folder.path() / "chosen.pdf").string());
}

// The dialogs start in the folder asked for (the project's), and the type shown fits the
// name offered.
TEST(QtDialogs, FileDialogsStartInTheFolderAskedForWithTheTypeOfTheNameOffered) {
    const testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "project");
    const QString project = QString::fromStdString((folder.path() / "project").string());
    QtDialogs dialogs;
    QString startedIn, filter;
    // Each call queues a single shot, so it is needed again before every dialog.
    const auto cancelWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(widget);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                startedIn = dialog->directory().absolutePath();
                filter = dialog->selectedNameFilter();
                dialog->reject();
            }
        });
    };
    cancelWhenShown();
    // SARIF is the last of three types, so a dialog that simply showed the first would give JSON.
    dialogs.saveFile({"Save findings as", "Sale.sarif", "sarif",
                      "JSON (*.json)|*.json|CSV (*.csv)|*.csv|SARIF (*.sarif)|*.sarif", project.toStdString()});
    EXPECT_EQ(startedIn, project);
    EXPECT_TRUE(filter.startsWith("SARIF")) << filter.toStdString();
    cancelWhenShown();
    dialogs.chooseFolder("Export as HTML: the site's folder", project.toStdString());
    EXPECT_EQ(startedIn, project);

    const QStringList filters = QtNameFilters("Forms(*.FRM)|*.FRM|Modules(*.BAS)|*.BAS");
    // The pattern is *.BAS and the name ends in .bas: case does not count. A.txt fits neither
    // pattern and falls back to the first.
    EXPECT_EQ(NameFilterFor(filters, "A.bas"), filters[1]);
    EXPECT_EQ(NameFilterFor(filters, "A.txt"), filters[0]);
}

}  // namespace
}  // namespace quillbox::host
