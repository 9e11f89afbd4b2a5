#pragma once

#include "app/BuildTools.h"
#include "project/Project.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QComboBox>
#include <QPrinter>
#include <QStringList>

class QPlainTextEdit;

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quillbox::testing {

// A main window on test services: files in a temporary folder, settings in memory,
// dialogs answered from a script.
class ShellFixture : public ::testing::Test, protected FakeServices {
protected:
    // A project of three files: FORM1.FRM (two event procedures and a general one),
    // Module1.bas and Class1.cls; returns the project file's path.
    std::string writeThreeFileProject();

    void start();
    // Opens a path through "&Open...", the dialog answering with it.
    void openThroughDialog(const std::string& path);

    template <typename T>
    T* find(const char* name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* action(const char* name) const { return find<QAction>(name); }
    QWidget& mainWidget() const { return *window; }
    // The captions of the source windows in creation order.
    QStringList captions() const;
    QStringList items(const char* comboName) const;
    // The text of the current source window's text pane.
    QString activeText() const;
    QString sharedText() const;
    // Shows text in the current source window's pane with characters from..to selected.
    QPlainTextEdit& showSelected(const QString& text, int from, int to);
    bool buttonEnabled(shell::ToolbarStrip::Button button) const { return window->toolbar().isButtonEnabled(button); }

    TempFolder folder;
    project::Project project;
    QPrinter printer;
    std::unique_ptr<app::Printing> printing;
    std::unique_ptr<shell::MainWindow> window;
};

}  // namespace quillbox::testing
