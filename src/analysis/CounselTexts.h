#pragma once

#include "reports/ReportPrinter.h"
#include "shell/MenuNames.h"

#include <string_view>

// What the CodeCounsel command and its window show, in one place.
namespace quillbox::analysis::counsel {

inline constexpr std::string_view kMenuItem = shell::menu::kCodeCounsel;  // also the toolbar's button and menu
inline constexpr std::string_view kQuestion =
    "Look for unused code? CodeCounsel writes a report of its advice and changes no source file.";  // Yes/No, question icon
inline constexpr std::string_view kQuestionTitle = "CodeCounsel";

inline constexpr std::string_view kWindowName = "Form8";
inline constexpr std::string_view kWindowCaption = "QuillBox CodeCounsel";
inline constexpr std::string_view kVersionLabel = "lblVersie";   // NameAndVersion()
inline constexpr std::string_view kActivityLabel = "Label4";     // CounselProgress::showActivity
inline constexpr std::string_view kPhaseLabel = "Label1";        // CounselProgress::showPhase
inline constexpr std::string_view kPercentageLabel = "Label2";   // CounselProgress::showPercentage

inline constexpr std::string_view kReading = "Working...";
inline constexpr std::string_view kTesting = "Testing...";
inline constexpr std::string_view kReadingDeclarations = "Reading declarations";
inline constexpr std::string_view kReadingConstants = "Reading constants";
inline constexpr std::string_view kReadingProcedures = "Reading procedures";
inline constexpr std::string_view kAnalyzingDeclarations = "Analyzing declarations";
inline constexpr std::string_view kAnalyzingConstants = "Analyzing constants";
inline constexpr std::string_view kAnalyzingProcedures = "Analyzing procedures";
inline constexpr std::string_view kCheckingLocalVariables = "Checking local vars";
inline constexpr std::string_view kCheckingOrphans = "Checking orphan *.FRX files";
inline constexpr std::string_view kPreparingReport = "Preparing report";
inline constexpr std::string_view kFinished = "100%";

// After a run, beside the report window: the findings saved as JSON, CSV or SARIF by
// the extension chosen.
inline constexpr std::string_view kSaveFindingsItem = shell::menu::kSaveFindings;
inline constexpr std::string_view kSaveFindingsTitle = "Save findings as";
inline constexpr std::string_view kFindingsFilter =
    "JSON (*.json)|*.json|CSV (*.csv)|*.csv|SARIF (*.sarif)|*.sarif";
inline constexpr std::string_view kUnknownFindingsFormat =
    "Findings are saved as JSON, CSV or SARIF: give the file the extension .json, .csv or .sarif.";

// After a run: the report window's caption is the report's full path.
inline constexpr std::string_view kReportExtension = ".OPT";
inline constexpr std::string_view kProjectWindowItem = "CodeCounsel screen";
inline constexpr std::string_view kPrintMenu = shell::menu::kPrintCodeCounsel;
// How "CodeCounsel file" prints the report screens.
inline constexpr reports::ReportPrintKind kPrintKind{"CodeCounsel report project ", kReportExtension, true, true};

}  // namespace quillbox::analysis::counsel
