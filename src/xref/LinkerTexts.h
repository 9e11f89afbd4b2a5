#pragma once

#include <cstddef>
#include <string_view>

// What the CodeLinker command and its window show, in one place.
namespace quillbox::xref::linker {

inline constexpr std::string_view kMenuItem = "mnuCodeXRef";  // also the toolbar's button and menu
inline constexpr std::string_view kQuestion = "Create cross reference?";  // Yes/No, question icon
inline constexpr std::string_view kQuestionTitle = "CodeLinker";

inline constexpr std::string_view kWindowName = "Form10";
inline constexpr std::string_view kWindowCaption = "CodeLinker";
inline constexpr std::string_view kVersionLabel = "lblVersie";   // NameAndVersion()
inline constexpr std::string_view kFileLabel = "Label2";         // LinkerProgress::showFile
inline constexpr std::string_view kProcedureLabel = "Label1";    // LinkerProgress::showProcedure

// After a build: a report shorter than kShownLimit bytes opens in a report window
// captioned with its full path; a longer one is announced by kSavedMessage and the
// path (OK button, information icon, title kQuestionTitle).
inline constexpr std::string_view kReportExtension = ".XRF";
inline constexpr std::size_t kShownLimit = 32000;
inline constexpr std::string_view kSavedMessage = "Cross Reference textfile saved as: ";
inline constexpr std::string_view kProjectWindowItem = "CodeLinker screen";
inline constexpr std::string_view kPrintMenu = "mnuPrintCodeLinker";

inline bool ShownInWindow(std::size_t reportBytes) { return reportBytes < kShownLimit; }

}  // namespace quillbox::xref::linker
