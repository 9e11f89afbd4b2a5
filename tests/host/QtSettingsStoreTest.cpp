#include "host/qt/QtSettingsStore.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using quillbox::host::QtSettingsStore;

TEST(QtSettingsStore, KeysMatchWhateverTheirCaseAndValuesSurviveARestart) {
    quillbox::testing::TempFolder folder;
    const QString path = QString::fromStdString(folder.path().string() + "/QuillBox.ini");
    {
        QtSettingsStore store(path);
        EXPECT_EQ(store.read("Options", "No MDI", "True"), "True");
        store.write("Options", "No MDI", "1");
        store.write("Recent files", "Project1", "C:\\VB\\CALC.MAK");
        store.write("RECENT FILES", "project1", "C:\\VB\\ONE.MAK");
    }
    QtSettingsStore restarted(path);
    EXPECT_EQ(restarted.read("options", "no mdi", ""), "1");
    EXPECT_EQ(restarted.read("Recent files", "Project1", ""), "C:\\VB\\ONE.MAK");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("project1="));
}
