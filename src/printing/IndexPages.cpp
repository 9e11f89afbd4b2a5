/*
 * Builds index entries as tab-separated text, sorts them as whole strings and prints them as a
 * table of three columns. PrintIndex splits each entry at its tabs again, so it relies on the form
 * that IndexEntry gives. The page number read back serves as the printed text and as the link
 * target.
 */
#include "printing/IndexPages.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>

namespace quillbox::printing {

namespace {

constexpr int kModuleColumn = 60;
constexpr int kPageColumn = 90;

// A row of the index; its page number opens page linkTo, when there is one.
void PrintRow(host::PrintSurface& surface, std::string_view name, std::string_view file, std::string_view page,
              std::int64_t linkTo = 0) {
    surface.setX(kHeadingLeft);
    surface.print(name, false);
    surface.printColumn(kModuleColumn);
    surface.print(file, false);
    surface.printColumn(kPageColumn);
    // The position is read before the page number is printed, since printing moves it and the link
    // must cover the number itself.
    const double x = surface.x(), y = surface.y();
    if (linkTo > 0) surface.addPageLink(x, y, x + surface.textWidth(page), y + surface.textHeight(), linkTo);
    surface.print(page, true);
}

void PrintEmptyLine(host::PrintSurface& surface) {
    surface.setX(kHeadingLeft);
    surface.print("", true);
}

void PrintColumnHeading(host::PrintSurface& surface) {
    PrintRow(surface, "Procedure", "Module", "Page");
    PrintEmptyLine(surface);
}

}  // namespace

// Neither name nor file may hold a tab, because PrintIndex splits at the first two: "Form_Load",
// "Main.frm" and 12 are joined with one tab between each pair.
std::string IndexEntry(std::string_view name, std::string_view file, std::int64_t page) {
    std::string entry(name);
    entry += text::kTab;
    entry += file;
    entry += text::kTab;
    entry += std::to_string(page);
    return entry;
}

void SortIndexEntries(std::vector<std::string>& entries) {
    std::sort(entries.begin(), entries.end(), text::BeforeIgnoringCase);
}

void PrintIndex(ListingPage& page, const std::vector<std::string>& entries, std::string_view projectTitle) {
    host::PrintSurface& surface = page.surface;
    StartClosingSection(page, "Printing Index", "QuillBox-CodeListing index");
    PrintEmptyLine(surface);
    PrintColumnHeading(surface);
    // Pages broken below take their header from this copy, so the caller's page keeps its own
    // header text.
    ListingPage indexPage = page;
    indexPage.headerText = "Index " + std::string(projectTitle);
    for (const std::string& entry : entries) {
        const std::size_t first = entry.find(text::kTab);
        const std::size_t second = entry.find(text::kTab, first + 1);
        // Checked before the row is printed, so that no row runs past the limit; one that ends
        // exactly on it still fits.
        if (surface.y() + surface.textHeight() > kBottomLimit) {
            indexPage.breakPage();
            PrintColumnHeading(surface);
        }
        const std::string_view number = text::TrimBlanks(std::string_view(entry).substr(second + 1));
        std::int64_t page = 0;
        // Inside the loop, page is this number and hides the parameter. Text that is no number
        // leaves it at 0, for which PrintRow sets no link.
        std::from_chars(number.data(), number.data() + number.size(), page);
        PrintRow(surface, std::string_view(entry).substr(0, first),
                 std::string_view(entry).substr(first + 1, second - first - 1), number, page);
    }
    reports::PrintPageFooter(surface, page.state.pageNumber, page.footerText);
}

}  // namespace quillbox::printing
