#pragma once

#include "reports/ReportPrinter.h"
#include "shell/MenuNames.h"

#include <string_view>

// What the CodeLinker command and its window show, in one place.
namespace quillbox::xref::linker {

inline constexpr std::string_view kMenuItem = shell::menu::kCodeLinker;  // also the toolbar's button and menu
inline constexpr std::string_view kQuestion = "Create cross reference?";  // Yes/No, question icon
inline constexpr std::string_view kQuestionTitle = "CodeLinker";

inline constexpr std::string_view kWindowName = "Form10";
inline constexpr std::string_view kWindowCaption = "CodeLinker";
inline constexpr std::string_view kVersionLabel = "lblVersie";   // NameAndVersion()
inline constexpr std::string_view kFileLabel = "Label2";         // LinkerProgress::showFile
inline constexpr std::string_view kProcedureLabel = "Label1";    // LinkerProgress::showProcedure

// After a build the report opens in a report window captioned with its full path, and
// the status bar notes kSavedMessage and the path.
inline constexpr std::string_view kReportExtension = ".XRF";
inline constexpr std::string_view kSavedMessage = "Cross Reference textfile saved as: ";
inline constexpr std::string_view kProjectWindowItem = "CodeLinker screen";
inline constexpr std::string_view kPrintMenu = shell::menu::kPrintCodeLinker;
// How "CodeLinker file" prints the report screen.
inline constexpr reports::ReportPrintKind kPrintKind{"CodeLinker report project ", kReportExtension, false, false};

}  // namespace quillbox::xref::linker
