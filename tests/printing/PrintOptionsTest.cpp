/*
 * Checks how print options travel to and from the "CodeListing" section of an in-memory settings
 * store. SavePrintOptions trims the texts and writes the check values as digits. LoadPrintOptions
 * comes in two forms: one returns options that start from the defaults, the other updates options
 * passed in and keeps a field whose stored value is unusable. Keys are found whatever their case,
 * which the tests use by writing and reading them in different spellings.
 */
#include "printing/PrintOptions.h"

#include "host/testing/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillbox::printing {
namespace {

using host::testing::MemorySettingsStore;

TEST(PrintOptionsTest, EmptyStoreGivesTheDefaults) {
    const MemorySettingsStore store;
    const PrintOptions options = LoadPrintOptions(store);
    EXPECT_EQ(options.header, "QuillBox CodeListing ");
    EXPECT_EQ(options.footer, kDefaultFooter);
    for (CheckValue value : {options.remarksItalic, options.summary, options.projectInfo, options.selectedPrint,
                             options.procNewPage, options.procFontBold, options.procFontLarge})
        EXPECT_EQ(value, 0);
}

TEST(PrintOptionsTest, SaveTrimsTheTextsAndLoadReadsEveryOptionBack) {
    MemorySettingsStore store;
    // Both 1 and 2 occur among the values, so a save or load that reduced a check value to on or
    // off would be noticed.
    const PrintOptions saved{.header = "  My listing  ", .footer = " by me ", .remarksItalic = 1, .summary = 2,
                             .projectInfo = 1, .selectedPrint = 0, .procNewPage = 1, .procFontBold = 1,
                             .procFontLarge = 2};
    SavePrintOptions(store, saved);
    EXPECT_EQ(store.read("CodeListing", "Header", ""), "My listing");
    EXPECT_EQ(store.read("CodeListing", "Footer", ""), "by me");
    EXPECT_EQ(store.read("CodeListing", "ProjectInfo", ""), "1");
    EXPECT_EQ(store.read("CodeListing", "ProcFontLarge", ""), "2");
    const PrintOptions loaded = LoadPrintOptions(store);
    EXPECT_EQ(loaded.header, "My listing");
    EXPECT_EQ(loaded.footer, "by me");
    EXPECT_EQ(loaded.remarksItalic, 1);
    EXPECT_EQ(loaded.summary, 2);
    EXPECT_EQ(loaded.projectInfo, 1);  // written as "ProjectInfo", read as "Projectinfo"
    EXPECT_EQ(loaded.selectedPrint, 0);
    EXPECT_EQ(loaded.procNewPage, 1);
    EXPECT_EQ(loaded.procFontBold, 1);
    EXPECT_EQ(loaded.procFontLarge, 2);
}

// "3" and "-1" are out of range and "1.5" is not whole, so those fields keep their values. Blanks
// around a number do no harm: " 1 " reads as 1.
TEST(PrintOptionsTest, StoredValuesThatNoCheckBoxTakesLeaveTheBoxAsItWas) {
    MemorySettingsStore store;
    store.write("CodeListing", "RemarksItalic", "3");
    store.write("CodeListing", "Summary", "1.5");
    store.write("CodeListing", "Projectinfo", "yes");  // not a number: reads as 0
    store.write("CodeListing", "SelectedPrint", " 1 ");
    store.write("CodeListing", "ProcNewPage", "-1");
    // The starting values differ from what a wrong load would leave. projectInfo starts at 1, so
    // its 0 afterwards shows that "yes" was taken as a value and not skipped.
    PrintOptions options{.remarksItalic = 1, .summary = 1, .projectInfo = 1, .procNewPage = 2};
    LoadPrintOptions(store, options);
    EXPECT_EQ(options.remarksItalic, 1);
    EXPECT_EQ(options.summary, 1);
    EXPECT_EQ(options.projectInfo, 0);
    EXPECT_EQ(options.selectedPrint, 1);
    EXPECT_EQ(options.procNewPage, 2);
    EXPECT_EQ(options.procFontBold, 0);  // missing: "0"
}

// A missing text falls back to the field's present value, unlike a missing check value, which
// reads as "0".
TEST(PrintOptionsTest, MissingTextsKeepWhatTheBoxesShow) {
    const MemorySettingsStore store;
    PrintOptions options{.header = "Shown header", .footer = "Shown footer"};
    LoadPrintOptions(store, options);
    EXPECT_EQ(options.header, "Shown header");
    EXPECT_EQ(options.footer, "Shown footer");
}

TEST(PrintOptionsTest, TheCodeOptionsAreStoredOnlyOnceOnOrAlreadyStored) {
    MemorySettingsStore store;
    // All four code options are off and have no key yet, so this save leaves their keys out.
    SavePrintOptions(store, PrintOptions{});
    for (const char* key : {"LineNumbers", "Monospace", "SyntaxStyles", "TwoUp"})
        EXPECT_EQ(store.read("CodeListing", key, "absent"), "absent") << key;

    SavePrintOptions(store, PrintOptions{.lineNumbers = 1, .monospace = 1, .syntaxStyles = 1, .twoUp = 1});
    const PrintOptions on = LoadPrintOptions(store);
    EXPECT_EQ(std::vector<CheckValue>({on.lineNumbers, on.monospace, on.syntaxStyles, on.twoUp}),
              std::vector<CheckValue>({1, 1, 1, 1}));
    // The keys exist by now, so they have to be overwritten with "0"; leaving them alone would
    // switch the options on again at the next load.
    SavePrintOptions(store, PrintOptions{});
    EXPECT_EQ(store.read("CodeListing", "lineNumbers", ""), "0");  // stored before: kept, now off
    EXPECT_EQ(LoadPrintOptions(store).syntaxStyles, 0);
}

}  // namespace
}  // namespace quillbox::printing
