/*
 * Checks that IniText looks up sections and keys regardless of letter case, and that set edits the
 * text in place, respelling the section and key it touches.
 */
#include "host/IniText.h"

#include <gtest/gtest.h>

using quillbox::host::IniText;

namespace {

TEST(IniText, SectionsAndKeysAreFoundWhateverTheirCase) {
    const IniText ini("; written by hand\r\n[Options]\r\nNo MDI=1\r\n Keep single files = 0 \r\n\r\n"
                      "[recent files]\r\nproject1=C:\\VB\\CALC.MAK\r\n");
    // A missing key, a missing section and a comment line all give nullopt.
    EXPECT_EQ(ini.value("options", "NO MDI"), "1");
    EXPECT_EQ(ini.value("Options", "Keep single files"), "0");
    EXPECT_EQ(ini.value("Recent files", "Project1"), "C:\\VB\\CALC.MAK");  // no escapes
    EXPECT_EQ(ini.value("Options", "Show ToolTips"), std::nullopt);
    EXPECT_EQ(ini.value("Main screen", "Left"), std::nullopt);
    EXPECT_EQ(ini.value("Options", "; written by hand"), std::nullopt);
}

TEST(IniText, AWriteTakesTheGivenSpellingAndKeepsEverythingElse) {
    IniText ini("; written by hand\n[options]\nno mdi=1\n\n[Main screen]\nLeft=10\n");
    // The lookup matches [options] and no mdi, then rewrites both as given here.
    ini.set("Options", "No MDI", "0");
    // A new key goes after the section's last key, before the blank line; a new section goes at
    // the end.
    ini.set("Options", "Show ToolTips", "1");
    ini.set("Recent files", "Project1", "/home/me/ONE.VBP");
    EXPECT_EQ(ini.text(),
              "; written by hand\n[Options]\nNo MDI=0\nShow ToolTips=1\n\n[Main screen]\nLeft=10\n"
              "[Recent files]\nProject1=/home/me/ONE.VBP\n");
    // A value keeps to its line.
    ini.set("Main screen", "FontName", "Two\r\nLines");
    EXPECT_EQ(IniText(ini.text()).value("main screen", "fontname"), "Two  Lines");
}

}  // namespace
