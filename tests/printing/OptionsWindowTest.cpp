// Form3 from its two menu entries: each frame alone, modal, storing only on Apply.
#include "host/testing/MemoryClipboard.h"
#include "host/testing/MemorySettingsStore.h"
#include "printing/OptionsCommands.h"
#include "printing/PrintOptions.h"
#include "support/FakeToolHost.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace quillbox::testing {
namespace {

// Opens the options window through its real menu actions against a settings store in memory. A
// test that needs stored values writes them before start(), which reads the store into the shell
// options.
class OptionsWindowTest : public ::testing::Test {
protected:
    // The commands on the doorway, with the options read from the store as at start.
    void start() {
        host.shellOptions = shell::LoadSettings(settings, {}, {}, "Code Mono").options;
        new printing::OptionsCommands(host, settings);
    }

    // Opens the window from the menu entry and runs act on it while it is shown.
    void whileShown(const char* menu, const std::function<void(QDialog&)>& act) {
        // Noted so that a window that does not open fails the test: the checks in the callback
        // would otherwise just not run, and nothing would report it.
        bool acted = false;
        // The callback is queued before the menu action because trigger() returns only after the
        // modal window has closed. The window's own event loop then runs it while the window is on
        // screen.
        QTimer::singleShot(0, &host.parentWindow(), [&] {
            auto* form = host.parentWindow().findChild<QDialog*>("Form3");
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->isVisible() && form->isModal());
            EXPECT_EQ(form->windowTitle(), "QuillBox configuration");
            const QPoint offCentre = form->geometry().center() - host.parentWindow().geometry().center();
            // Centres are whole pixels, so sizes that differ by an odd number cannot match
            // exactly; two pixels either way are allowed.
            EXPECT_LE(std::abs(offCentre.x()), 2) << "centred over the main window";
            EXPECT_LE(std::abs(offCentre.y()), 2) << "centred over the main window";
            acted = true;
            act(*form);
            // If act did not close the window by a button, this does; otherwise the modal loop
            // would go on and trigger() would not return.
            if (form->isVisible()) form->reject();
        });
        host.action(menu).trigger();
        EXPECT_TRUE(acted);
        EXPECT_EQ(host.parentWindow().findChild<QDialog*>("Form3"), nullptr) << "unloaded once closed";
    }
    template <typename T>
    static T& child(QDialog& form, const char* name) {
        T* found = form.findChild<T*>(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // functions that return void.
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The fallback text tells a key that was never written from one stored as empty or as "0".
    std::string stored(const char* section, const char* key) const { return settings.read(section, key, "(none)"); }

    host::testing::MemorySettingsStore settings;
    // Declared before host, which is built from it.
    host::testing::MemoryClipboard clipboard;
    FakeToolHost host{clipboard};
};

TEST_F(OptionsWindowTest, PrintOptionsShowTheDefaultsAndApplyStoresTrimmedTexts) {
    start();
    whileShown("mnuWijzigPrintOptions", [&](QDialog& form) {
        EXPECT_TRUE(child<QGroupBox>(form, "frm_PrintOptions").isVisible());
        EXPECT_FALSE(child<QGroupBox>(form, "frm_Options").isVisible());
        EXPECT_EQ(child<QLineEdit>(form, "Text1").text(), "QuillBox CodeListing ");
        EXPECT_EQ(child<QLineEdit>(form, "Text2").text().toStdString(), printing::kDefaultFooter);
        // The gaps in the numbering are real: Check4, Check6 and Check11 sit in the other frame,
        // the one for the general options.
        for (const char* box : {"Check1", "Check2", "Check3", "Check5", "Check7", "Check8", "Check9"}) {
            EXPECT_TRUE(child<QCheckBox>(form, box).isVisible()) << box;
            EXPECT_EQ(child<QCheckBox>(form, box).checkState(), Qt::Unchecked) << box;
        }
        // The blanks at both ends are there to be trimmed: "My header" is what must reach the
        // store.
        child<QLineEdit>(form, "Text1").setText("  My header  ");
        child<QCheckBox>(form, "Check3").click();
        child<QCheckBox>(form, "Check9").click();
        child<QPushButton>(form, "btnPrintOptionsApply").click();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(stored("CodeListing", "Header"), "My header");
    EXPECT_EQ(stored("CodeListing", "ProjectInfo"), "1");
    EXPECT_EQ(stored("CodeListing", "ProcNewPage"), "1");
    // This box was not touched, yet it is stored as "0": Apply writes unchecked boxes too, not
    // just the changed ones.
    EXPECT_EQ(stored("CodeListing", "Summary"), "0");

    // Opened a second time without start(), so the window has to show what the first Apply left
    // behind.
    whileShown("mnuWijzigPrintOptions", [&](QDialog& form) {
        EXPECT_EQ(child<QLineEdit>(form, "Text1").text(), "My header");
        EXPECT_TRUE(child<QCheckBox>(form, "Check3").isChecked());  // read back under "Projectinfo"
        child<QLineEdit>(form, "Text2").setText("never stored");
        child<QPushButton>(form, "btnPrintOptionsCancel").click();
    });
    // The default footer and not "(none)": the first Apply stored it along with the header, and
    // Cancel left that value alone.
    EXPECT_EQ(stored("CodeListing", "Footer"), std::string(printing::kDefaultFooter));
}

TEST_F(OptionsWindowTest, TheCodeOptionsHaveTheirBoxesAndKeys) {
    start();
    // Object name of the box, then the key its value is stored under.
    const std::pair<const char*, const char*> boxes[] = {{"chkLineNumbers", "LineNumbers"},
                                                         {"chkMonospace", "Monospace"},
                                                         {"chkSyntaxStyles", "SyntaxStyles"},
                                                         {"chkTwoUp", "TwoUp"}};
    whileShown("mnuWijzigPrintOptions", [&](QDialog& form) {
        EXPECT_EQ(child<QCheckBox>(form, "chkLineNumbers").text(), "Line numbers");
        EXPECT_EQ(child<QCheckBox>(form, "chkMonospace").text(), "Monospaced code");
        EXPECT_EQ(child<QCheckBox>(form, "chkSyntaxStyles").text(), "Syntax styles");
        EXPECT_EQ(child<QCheckBox>(form, "chkTwoUp").text(), "Two pages per sheet");
        for (const auto& [box, key] : boxes) {
            EXPECT_TRUE(child<QCheckBox>(form, box).isVisible()) << box;
            // The starting state matters, since click() toggles: a box that began checked would be
            // stored as "0" and fail the loop after the window closes.
            EXPECT_FALSE(child<QCheckBox>(form, box).isChecked()) << box;
            child<QCheckBox>(form, box).click();
        }
        child<QPushButton>(form, "btnPrintOptionsApply").click();
    });
    for (const auto& [box, key] : boxes) EXPECT_EQ(stored("CodeListing", key), "1") << key;
}

// The settings file is text: header and footer are stored as UTF-8, whatever their letters.
TEST_F(OptionsWindowTest, HeaderAndFooterKeepLettersBeyondLatin1) {
    start();
    // The letters are chosen by range: U+00DC and U+00DF exist in Latin-1, U+20AC and the two
    // Japanese characters do not. A store or window that went through Latin-1 would lose the
    // latter.
    const QString header = QString::fromUtf8("Kopf \u00DC \u65E5\u672C"), footer = QString::fromUtf8("\u20AC Fu\u00DF");
    whileShown("mnuWijzigPrintOptions", [&](QDialog& form) {
        child<QLineEdit>(form, "Text1").setText(header);
        child<QLineEdit>(form, "Text2").setText(footer);
        child<QPushButton>(form, "btnPrintOptionsApply").click();
    });
    // toStdString() gives UTF-8, so the stored bytes themselves are compared here; reopening the
    // window below checks the way back.
    EXPECT_EQ(stored("CodeListing", "Header"), header.toStdString());
    EXPECT_EQ(stored("CodeListing", "Footer"), footer.toStdString());
    whileShown("mnuWijzigPrintOptions", [&](QDialog& form) {
        EXPECT_EQ(child<QLineEdit>(form, "Text1").text(), header);
        EXPECT_EQ(child<QLineEdit>(form, "Text2").text(), footer);
    });
}

TEST_F(OptionsWindowTest, StoredValuesOutsideTheCheckValuesAreSkippedAndGreyIsKept) {
    // Written before start() so that they are loaded. A stored check value is 0, 1 or 2; 7 is none
    // of these, so the box keeps its default, unchecked.
    settings.write("CodeListing", "Summary", "7");
    settings.write("CodeListing", "RemarksItalic", "2");
    start();
    whileShown("mnuWijzigPrintOptions", [&](QDialog& form) {
        EXPECT_EQ(child<QCheckBox>(form, "Check2").checkState(), Qt::Unchecked);
        // Stored 2 means grey. Qt numbers its states differently, with PartiallyChecked as 1 and
        // Checked as 2, so a plain cast between the two would swap grey and checked.
        EXPECT_EQ(child<QCheckBox>(form, "Check1").checkState(), Qt::PartiallyChecked);
        child<QPushButton>(form, "btnPrintOptionsApply").click();
    });
    // The grey state survives loading, showing and Apply, while the unusable 7 is replaced by the
    // "0" the box showed.
    EXPECT_EQ(stored("CodeListing", "RemarksItalic"), "2");
    EXPECT_EQ(stored("CodeListing", "Summary"), "0");
}

TEST_F(OptionsWindowTest, GeneralOptionsShowWhatIsInMemoryAndApplyStoresThem) {
    settings.write("Options", "No MDI", "1");
    start();
    whileShown("mnuChangeOptions", [&](QDialog& form) {
        EXPECT_TRUE(child<QGroupBox>(form, "frm_Options").isVisible());
        EXPECT_FALSE(child<QGroupBox>(form, "frm_PrintOptions").isVisible());
        // Check4 shows "No MDI", held in memory as oneWindow; Check6 stands for "Keep single
        // files".
        EXPECT_TRUE(child<QCheckBox>(form, "Check4").isChecked());
        EXPECT_FALSE(child<QCheckBox>(form, "Check6").isChecked());
        child<QCheckBox>(form, "Check6").click();
        child<QPushButton>(form, "btnchangeoptions").click();
    });
    EXPECT_EQ(stored("Options", "Keep single files"), "1");
    EXPECT_EQ(stored("Options", "No MDI"), "1");
    // Apply has to reach the running program as well as the store, so the options in memory are
    // checked too.
    EXPECT_TRUE(host.options().keepSingleFiles);
}

// The window shows three options: Apply changes those and leaves the others in effect.
TEST_F(OptionsWindowTest, ApplyLeavesTheOptionsItDoesNotShowAsTheyAre) {
    start();
    // Changed in memory after loading and not written to the store. An Apply that built its
    // options afresh, from the store or from defaults, could lose them.
    host.shellOptions.syntaxColours = false;
    host.shellOptions.lineNumbers = true;
    whileShown("mnuChangeOptions", [&](QDialog& form) {
        child<QCheckBox>(form, "Check4").click();
        child<QPushButton>(form, "btnchangeoptions").click();
    });
    EXPECT_TRUE(host.options().oneWindow);
    EXPECT_FALSE(host.options().syntaxColours);
    EXPECT_TRUE(host.options().lineNumbers);
}

TEST_F(OptionsWindowTest, ShowTooltipsTakesEffectAtOnceAndCancelDoesNotStoreIt) {
    start();
    ASSERT_FALSE(host.options().showToolTips);
    whileShown("mnuChangeOptions", [&](QDialog& form) {
        child<QCheckBox>(form, "Check11").click();
        // Checked while the window is still open: this box works on the click itself, whereas
        // Check4 waits for Apply.
        EXPECT_TRUE(host.options().showToolTips);
        child<QCheckBox>(form, "Check4").click();
        child<QPushButton>(form, "btnCancelOptions").click();
    });
    // Cancel does not take the tooltips back. They stay on in memory with no key stored, and the
    // click on Check4 has no effect at all.
    EXPECT_TRUE(host.options().showToolTips);
    EXPECT_FALSE(host.options().oneWindow);
    EXPECT_EQ(stored("Options", "Show ToolTips"), "(none)");
}

}  // namespace
}  // namespace quillbox::testing
