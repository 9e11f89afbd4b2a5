/*
 * Compares the text made for a project byte for byte, first for an empty project and then for one
 * with a title and two lines.
 */
#include "project/Project.h"
#include "project/ProjectFileText.h"

#include <gtest/gtest.h>

using namespace quillbox::project;

TEST(ProjectFileText, HeadingTitleAndEveryLineEachEndInCrLf) {
    Project project;
    EXPECT_EQ(ProjectFileText(project), "QuillBox Makfile info\r\n\r\n\r\n\r\n");
    project.info.title = "Stock";
    project.lines = {"Type=Exe", "Title=\"Stock\""};
    EXPECT_EQ(ProjectFileText(project), "QuillBox Makfile info\r\n\r\nStock\r\n\r\nType=Exe\r\nTitle=\"Stock\"\r\n");
}
