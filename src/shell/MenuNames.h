/*
 * Gives callers a compile-checked constant for each string key, so a mistyped constant fails to
 * build instead of missing its item at run time. The values are plain null-terminated literals,
 * which convert implicitly to the std::string_view that ToolHost::action() takes. No two of them
 * are equal, and a new one must keep it so, or a lookup by name could meet two items. Constant and
 * text often differ in wording, so read the value here rather than deriving it from the constant.
 */
#pragma once

// The objectNames of the main window's menus and menu items, the names under which
// ToolHost::action() finds an item; MainMenus builds the items with them.

namespace quillbox::shell::menu {

// Compare these as std::string_view or QString: == between two const char* compares addresses, not
// text. With inline, every source that includes the header shares one definition of each pointer.
inline constexpr const char* kFile = "MenuBestand";
inline constexpr const char* kOpen = "MenuOpenen";
inline constexpr const char* kOpenLibrary = "mnuOpenLib";
inline constexpr const char* kSaveLibrary = "mnuSaveLib";
inline constexpr const char* kSaveFile = "mnuSaveFile";
inline constexpr const char* kCloseWindows = "MenuSluitMDI";
inline constexpr const char* kProjectInformation = "MenuProjectInfo";
inline constexpr const char* kShowProjectFile = "MenuToonMak";
inline constexpr const char* kExportHtml = "mnuExportHtml";
inline constexpr const char* kPrint = "mnuPrint";
inline constexpr const char* kCodeSheet = "mnuCodeSheet";
inline constexpr const char* kPrintCodeCounsel = "mnuPrintCodeCounsel";
inline constexpr const char* kPrintCodeLinker = "mnuPrintCodeLinker";
inline constexpr const char* kPrinterSetup = "mnuPrinterSetup";
inline constexpr const char* kExit = "MenuAfsluiten";
inline constexpr const char* kEdit = "MenuBewerk";
inline constexpr const char* kUndo = "mnuEditUndo";
inline constexpr const char* kCut = "MenuKnip";
inline constexpr const char* kCopy = "MenuKopie";
inline constexpr const char* kPaste = "MenuPlak";
inline constexpr const char* kSelectAll = "mnuSelectAll";
inline constexpr const char* kFind = "MenuVind";
inline constexpr const char* kFindNext = "mnuFindNext";
inline constexpr const char* kFindPrevious = "mnuFindPrevious";
inline constexpr const char* kGoToDefinition = "mnuGoToDefinition";
inline constexpr const char* kGoBack = "mnuGoBack";
inline constexpr const char* kListUses = "mnuListUses";
inline constexpr const char* kOptions = "MenuOpties";
// The text shares no word with the constant; a search for "CodeCounsel" among the values finds
// only the print and toolbar items.
inline constexpr const char* kCodeCounsel = "MenuMinimaliseer";
inline constexpr const char* kCodeLinker = "mnuCodeXRef";
inline constexpr const char* kSaveFindings = "mnuSaveFindings";
inline constexpr const char* kListFindings = "mnuListFindings";
// The prefix is "Mnu" here, neither "Menu" nor "mnu", and string comparison is case-sensitive.
inline constexpr const char* kFont = "MnuFontkeuze";
inline constexpr const char* kColor = "MenuKleurKeuze";
inline constexpr const char* kAllWindows = "mnuAllWindows";
inline constexpr const char* kPreferences = "mnuSavePrefs";
inline constexpr const char* kChangeOptions = "mnuChangeOptions";
inline constexpr const char* kChangePrintOptions = "mnuWijzigPrintOptions";
inline constexpr const char* kSaveScreenPosition = "mnuSetScreen";
inline constexpr const char* kWindow = "MenuVenster";
inline constexpr const char* kCascade = "MenuTrap";
inline constexpr const char* kTile = "MenuNaast";
inline constexpr const char* kArrangeIcons = "MenuSchik";
inline constexpr const char* kTabbedWindows = "mnuTabbedWindows";
inline constexpr const char* kProject = "mnuProject";
inline constexpr const char* kChooseWindow = "MenuKiesVenster";
inline constexpr const char* kHelp = "mnuHelp";
inline constexpr const char* kContents = "mnuHelpFile";
inline constexpr const char* kAbout = "MenuOver";
// The items from here on have names of their own, apart from the Edit menu's: kCopy is "MenuKopie"
// and kTextCopy "mnuTextCopy", so a lookup of one does not give the other.
inline constexpr const char* kTextMenu = "mnuText";
inline constexpr const char* kTextCut = "mnuTextCut";
inline constexpr const char* kTextCopy = "mnuTextCopy";
inline constexpr const char* kTextPaste = "mnuTextPaste";
inline constexpr const char* kTextSelectAll = "mnuTextSelectAll";
inline constexpr const char* kToLibrary = "mnuToLib";
inline constexpr const char* kCloseTextMenu = "mnuCloseTextmnu";
inline constexpr const char* kToolbarMenu = "mnuToolbar";
inline constexpr const char* kToolbarFileOpen = "mnuToolbarFileOpen";
inline constexpr const char* kToolbarCodeSheet = "mnuToolbarCodeSheet";
// Lower-case "l" in "Codelinker", unlike the "CodeLinker" in kPrintCodeLinker.
inline constexpr const char* kToolbarCodeLinker = "mnuToolbarCodelinker";
inline constexpr const char* kToolbarCodeCounsel = "mnuToolbarCodeCounsel";

}  // namespace quillbox::shell::menu
