#include "support/FreshAccount.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// One QApplication for every GUI test, on the offscreen platform unless told otherwise,
// on a fresh account of its own, with the user's folders and settings replaced by test ones.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const quillbox::testing::FreshAccount account;
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuillBox");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
