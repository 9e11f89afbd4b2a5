/*
 * Checks how stored text becomes numbers, booleans, window places and options, and that saved
 * values come back through LoadSettings. Each test that needs a store makes its own in memory, so
 * no test depends on another. The places passed to LoadSettings are the defaults for entries the
 * store lacks.
 */
#include "host/testing/MemorySettingsStore.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

using namespace quillbox;
using shell::LoadSettings;
using shell::WindowPlace;

// Leading spaces are skipped and reading stops at the first character that does not fit, so "7
// twips" gives 7 and text without a number gives 0. Integers round halves to the even neighbour:
// 12.5 becomes 12, 13.5 becomes 14 and -2.5 becomes -2.
TEST(Settings, NumbersAreReadFromTheLeadingCharacters) {
    const struct {
        const char* text;
        double number;
        std::int64_t integer;
    } cases[] = {
        {"12.5", 12.5, 12}, {"13.5", 13.5, 14}, {"-2.5", -2.5, -2}, {"  7 twips", 7, 7},
        {"1e3", 1000, 1000}, {"True", 0, 0},    {"", 0, 0},         {".5x", 0.5, 0},
        {"-", 0, 0},        {"+3", 3, 3},       {"9.", 9, 9},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(shell::ReadNumber(c.text), c.number) << c.text;
        EXPECT_EQ(shell::ReadInteger(c.text), c.integer) << c.text;
    }
}

// "True" counts in either case; other text goes by its number, so "yes" reads as 0 and is false.
TEST(Settings, BooleansAreTrueOrANonZeroNumber) {
    for (const char* on : {"True", "true", "1", "-1", "2.5"}) EXPECT_TRUE(shell::ReadBoolean(on)) << on;
    for (const char* off : {"False", "0", "", "yes"}) EXPECT_FALSE(shell::ReadBoolean(off)) << off;
}

TEST(Settings, AnEmptyStoreKeepsTheDesignedPlacesAndTurnsTheOptionsOff) {
    const host::testing::MemorySettingsStore store;
    const WindowPlace main{600, 450, 15360, 10800};
    const WindowPlace project{12000, 2400, 3600, 4800};
    const shell::ShellSettings settings = LoadSettings(store, main, project, "Code Mono");
    EXPECT_FALSE(settings.recentFiles);
    EXPECT_EQ(settings.mainWindow.left, 600);
    EXPECT_EQ(settings.mainWindow.height, 10800);
    EXPECT_EQ(settings.projectWindow.top, 2400);
    EXPECT_EQ(settings.font.name, "Code Mono");
    EXPECT_EQ(settings.font.size, 10);
    EXPECT_FALSE(settings.font.bold);
    EXPECT_FALSE(settings.font.italic);
    EXPECT_EQ(settings.font.color, 0);
    EXPECT_FALSE(settings.options.oneWindow);
    EXPECT_FALSE(settings.options.keepSingleFiles);
    EXPECT_FALSE(settings.options.showToolTips);
}

TEST(Settings, StoredValuesFollowTheNumberAndBooleanRulesWhateverTheKeysCase) {
    host::testing::MemorySettingsStore store;
    store.write("main screen", "FONTSIZE", "13.5");
    store.write("Main screen", "FontBold", "True");
    // An entry that exists but holds no number gives 0, not the default 1. Top has no entry, so it
    // keeps its default 2.
    store.write("Main screen", "Left", "abc");
    store.write("Options", "No MDI", "1");
    store.write("Options", "Keep single files", "True");
    store.write("options", "show tooltips", "-1");
    // A single entry in this section is enough to turn recentFiles on.
    store.write("Recent files", "Project1", "  /a/b.vbp");
    const shell::ShellSettings settings = LoadSettings(store, {1, 2, 3, 4}, {}, "Code Mono");
    EXPECT_EQ(settings.font.size, 14);
    EXPECT_TRUE(settings.font.bold);
    EXPECT_EQ(settings.mainWindow.left, 0);
    EXPECT_EQ(settings.mainWindow.top, 2);
    EXPECT_TRUE(settings.options.oneWindow);
    EXPECT_FALSE(settings.options.keepSingleFiles);  // "True" reads as the number 0
    EXPECT_TRUE(settings.options.showToolTips);
    EXPECT_TRUE(settings.recentFiles);
}

TEST(Settings, SaveScreenPositionWritesBothWindowsInPlainDecimal) {
    host::testing::MemorySettingsStore store;
    shell::SaveScreenPosition(store, {600, 450, 15360, 10800}, {-150, 0, 3600, 4800});
    EXPECT_EQ(store.read("Main screen", "Width", ""), "15360");
    EXPECT_EQ(store.read("Project window", "Left", ""), "-150");
    // The defaults are all zero here, so 10800 and 3600 can only have come from the store.
    const shell::ShellSettings settings = LoadSettings(store, {}, {}, "Code Mono");
    EXPECT_EQ(settings.mainWindow.height, 10800);
    EXPECT_EQ(settings.projectWindow.width, 3600);
}

TEST(Settings, SaveGeneralOptionsWritesCheckValuesThatStartUpReadsBack) {
    host::testing::MemorySettingsStore store;
    // Options are written as "1" and "0" because they are read back as numbers; "True" would come
    // back as off.
    shell::SaveGeneralOptions(store, {.oneWindow = true, .keepSingleFiles = false, .showToolTips = true});
    EXPECT_EQ(store.read("Options", "No MDI", ""), "1");
    EXPECT_EQ(store.read("Options", "Keep single files", ""), "0");
    EXPECT_EQ(store.read("Options", "Show ToolTips", ""), "1");
    const shell::Options options = LoadSettings(store, {}, {}, "Code Mono").options;
    EXPECT_TRUE(options.oneWindow);
    EXPECT_FALSE(options.keepSingleFiles);
    EXPECT_TRUE(options.showToolTips);
}
