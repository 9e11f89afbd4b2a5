#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillbox::site {

// The files of every site besides the source pages and their pictures.
inline constexpr std::string_view kStartPage = "index.html";
inline constexpr std::string_view kProceduresPage = "procedures.html";
inline constexpr std::string_view kAdvicePage = "advice.html";
inline constexpr std::string_view kStyleSheet = "style.css";
inline constexpr std::string_view kSearchScript = "search.js";
inline constexpr std::string_view kSearchIndex = "search-index.js";
inline constexpr std::string_view kFileList = "files.js";
inline constexpr std::string_view kPictureFolder = "pictures";
inline constexpr std::array<std::string_view, 8> kReservedPages{kStartPage,   kProceduresPage, kAdvicePage, kStyleSheet,
                                                                kSearchScript, kSearchIndex,   kFileList,   kPictureFolder};

// The style sheet and the page script (the search, the file tree) every page shares.
std::string_view StyleSheetText();
std::string_view SearchScriptText();

}  // namespace quillbox::site
