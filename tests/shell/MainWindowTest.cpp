/*
 * Checks that a main window built directly, without the shell fixture, has its object name and its
 * bare title.
 */
#include "shell/MainWindow.h"

#include <gtest/gtest.h>

TEST(MainWindow, StartsAsAnEmptyFrameCalledQuillBox) {
    quillbox::shell::MainWindow window;
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(window.windowTitle(), "QuillBox");
}
