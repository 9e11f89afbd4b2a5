/*
 * Checks QtSettingsStore against an INI file on disk: reads ignore letter case and fall back to
 * the given default, and writes reach the file so that a second store finds them.
 */
#include "host/qt/QtSettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using quillbox::host::QtSettingsStore;

namespace {

TEST(QtSettingsStore, SettingsWrittenByHandAreReadWhateverTheirCase) {
    quillbox::testing::TempFolder folder;
    const std::string path = folder.write("QuillBox.ini", "[Options]\r\nNo MDI=1\r\n[Recent files]\r\nProject1=C:\\VB\\A.MAK\r\n");
    const QtSettingsStore store(QString::fromStdString(path));
    EXPECT_EQ(store.read("Options", "No MDI", "True"), "1");
    EXPECT_EQ(store.read("Recent files", "project1", ""), "C:\\VB\\A.MAK");
    EXPECT_EQ(store.read("Options", "Show ToolTips", "True"), "True");
}

TEST(QtSettingsStore, WritesUseTheGivenSpellingAndSurviveARestart) {
    quillbox::testing::TempFolder folder;
    // The config folder does not exist yet, so writing has to create it.
    const std::string path = folder.path().string() + "/config/QuillBox.ini";
    {
        QtSettingsStore store(QString::fromStdString(path));
        store.write("Options", "No MDI", "1");
        store.write("Recent files", "Project1", "C:\\VB\\CALC.MAK");
        // Replaces the value above; the file ends up with one Project1 line.
        store.write("Recent files", "Project1", "C:\\VB\\ONE.MAK");
    }
    const QtSettingsStore restarted(QString::fromStdString(path));
    EXPECT_EQ(restarted.read("options", "no mdi", ""), "1");
    EXPECT_EQ(restarted.read("Recent files", "Project1", ""), "C:\\VB\\ONE.MAK");
    EXPECT_EQ(quillbox::testing::ReadFileBytes(path), "[Options]\nNo MDI=1\n[Recent files]\nProject1=C:\\VB\\ONE.MAK\n");
}

}  // namespace
