/*
 * Writes two small VB projects for the check tests, one that shows every kind of finding and one
 * that shows none, and lists the findings expected of the first. Form builds the text of a form
 * around given property lines. The files, the order of the project's entries and the list in
 * EveryFinding depend on each other: moving an entry or changing the size of a record changes line
 * numbers, offsets and sizes there.
 */
#include "check/CheckFixture.h"

#include "frx/FrxFixtures.h"
#include "support/ProjectFixture.h"

namespace quillbox::testing {

namespace {

const std::string kUsedControl = "{11111111-2222-3333-4444-555555555555}";
const std::string kUnusedControl = "{66666666-7777-8888-9999-AAAAAAAAAAAA}";

std::string Form(const std::string& name, const std::string& properties) {
    return CrLf({"VERSION 5.00", "Object = \"" + kUsedControl + "#1.0#0\"; \"USED.OCX\"", "Begin VB.Form " + name,
                 properties, "End", "Attribute VB_Name = \"" + name + "\"", "Private Sub Form_Load()", "End Sub"});
}

}  // namespace

std::string WriteProjectWithEveryFinding(const TempFolder& folder) {
    const std::string icon = SixteenColourIcon();
    // An icon at 0, a text at 030A, a picture at 0310 cut off after 30 bytes.
    folder.write("Form1.frx", Lt12Record(icon) + ShortTextRecord("Hello") + Lt12Record(BitmapFile(4, 4)).substr(0, 30));
    // 0000 and 030A are starts of records and give no finding. 0310 is the record cut short, 0004
    // lies inside the icon's record, and FFFF is past the end: the last record starts at 784 and
    // has 30 bytes, so the file is 814 bytes long.
    folder.write("Form1.frm", Form("Form1", CrLf({"   Icon = \"Form1.frx\":0000", "   Tag = \"Form1.frx\":030A",
                                                  "   Picture = \"Form1.frx\":0310", "   Bad = \"Form1.frx\":0004",
                                                  "   Far = \"Form1.frx\":FFFF"})));
    // The project asks for Form2.frm, so the name matches only without regard to case. Form2.frx
    // is not written at all, which gives the second finding for the same entry.
    folder.write("FORM2.FRM", Form("Form2", "   Picture = \"Form2.frx\":0000"));
    folder.write("Lf.bas", "Attribute VB_Name = \"Lf\"\nSub A()\nEnd Sub\n");
    folder.write("Mixed.bas", "Attribute VB_Name = \"Mixed\"\r\nSub A()\nEnd Sub\r\n");
    // The explicit length of 16 keeps the two NUL bytes and the text after them.
    folder.write("Old.frm", std::string("\xFC\x01\x00\x00 binary form", 16));
    return folder.write("Project1.vbp",
                        CrLf({"Type=Exe", "Form=Form1.frm", "Form=Form2.frm", "Module=Lf; Lf.bas", "Module=Mixed; Mixed.bas",
                              "Class=Gone; Gone.cls", "Form=Old.frm", "Object=" + kUsedControl + "#1.0#0; USED.OCX",
                              "Object=" + kUnusedControl + "#1.0#0; UNUSED.OCX", "Name=\"Project1\""}));
}

std::vector<ExpectedFinding> EveryFinding() {
    return {
        {2, "Form1.frx: offset 00000004 named by Form1.frm starts no record"},
        {2, "Form1.frx: the record at 00000310 declares 114 bytes, 30 remain"},
        {2, "Form1.frx: offset 0000FFFF named by Form1.frm lies past the end of the file (814 bytes)"},
        {3, "Form2.frm: found only ignoring letter case, on disk FORM2.FRM"},
        {3, "Form2.frx: missing, named by Form2.frm"},
        {4, "Lf.bas: LF line ends, VB needs CR LF"},
        {5, "Mixed.bas: mixed line ends, CR LF and LF alone"},
        {6, "Gone.cls: missing"},
        {7, "Old.frm: saved in binary format"},
        {9, "UNUSED.OCX: no form or user control places it (Object={66666666-7777-8888-9999-AAAAAAAAAAAA}#1.0#0; UNUSED.OCX)"},
    };
}

std::string WriteCleanProject(const TempFolder& folder) {
    // One whole record, named at its start, and a control that the form uses leave nothing to
    // report.
    folder.write("Clean.frx", Lt12Record(SixteenColourIcon()));
    folder.write("Clean.frm", Form("Clean", "   Icon = \"Clean.frx\":0000"));
    return folder.write("Clean.vbp", CrLf({"Type=Exe", "Form=Clean.frm", "Object=" + kUsedControl + "#1.0#0; USED.OCX"}));
}

}  // namespace quillbox::testing
