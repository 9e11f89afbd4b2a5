/*
 * Checks that entries keep their kind by how they were added, not by name, so firstFile() skips
 * the leading report screen and returns 4, the number of the first file added, or nullopt for an
 * empty list.
 */
#include "shell/ProjectList.h"

#include <gtest/gtest.h>

using quillbox::shell::ProjectList;

TEST(ProjectList, EntriesKnowWhetherTheyAreFilesOrReportScreensWhateverTheyAreCalled) {
    ProjectList list;
    EXPECT_EQ(list.firstFile(), std::nullopt);
    list.addReportScreen("CodeCounsel screen", ".OPT");
    list.addFile("CodeLinkerHelpers.bas", 4);
    list.addFile("Form1.frm", 5);
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_TRUE(list.entries()[0].isReportScreen());
    EXPECT_EQ(list.entries()[0].reportCaptionPart, ".OPT");
    EXPECT_FALSE(list.entries()[1].isReportScreen());
    EXPECT_EQ(list.entries()[1].text, "CodeLinkerHelpers.bas\t");
    EXPECT_EQ(list.firstFile(), 4u);
    list.clear();
    EXPECT_TRUE(list.entries().empty());
}
