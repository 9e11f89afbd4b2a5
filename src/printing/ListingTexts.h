#pragma once

#include "shell/MenuNames.h"

#include <string_view>

// What the listing command and its window show, in one place.
namespace quillbox::printing::listing {

inline constexpr std::string_view kMenuItem = shell::menu::kCodeSheet;  // the toolbar menu's "Code&Listing" triggers it
inline constexpr std::string_view kQuestion = "Print source code?";  // Yes/No, question icon
inline constexpr std::string_view kQuestionTitle = "CodeSheet";
inline constexpr std::string_view kDocumentName = "CodeListing";

inline constexpr std::string_view kWindowName = "Form13";
inline constexpr std::string_view kWindowCaption = "CodeListing";
inline constexpr std::string_view kStatusFrame = "frm_PrintMain";
inline constexpr std::string_view kStatusFrameCaption = "Printing status";
inline constexpr std::string_view kPageLabel = "Label1";      // ListingProgress::showPage
inline constexpr std::string_view kActivityLabel = "Label2";  // ListingProgress::showActivity
inline constexpr std::string_view kItemLabel = "Label3";      // ListingProgress::showItem
inline constexpr std::string_view kFirstPage = "Page 1";
inline constexpr std::string_view kStarting = "Printing...";
inline constexpr std::string_view kCancelButton = "StopPrintKnop";
inline constexpr std::string_view kCancelQuestion = "Quit printing?";  // Yes/No, stop icon
inline constexpr std::string_view kCancelTitle = "Cancel printing";

}  // namespace quillbox::printing::listing
