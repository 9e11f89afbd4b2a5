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
inline constexpr std::string_view kPictureFolder = "pictures";
inline constexpr std::array<std::string_view, 7> kReservedPages{kStartPage,  kProceduresPage, kAdvicePage,  kStyleSheet,
                                                                kSearchScript, kSearchIndex,  kPictureFolder};

// The start of a page up to its heading, with the links to the project's pages; title
// and heading are UTF-8, escaped here.
std::string PageStart(std::string_view title, std::string_view heading);
// The end of a page, after its content.
std::string_view PageEnd();

// The style sheet and the search script every page shares.
std::string_view StyleSheetText();
std::string_view SearchScriptText();

}  // namespace quillbox::site
