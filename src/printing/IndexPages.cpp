#include "printing/IndexPages.h"

#include "base/Text.h"

#include <algorithm>

namespace quillbox::printing {

namespace {

constexpr int kModuleColumn = 60;
constexpr int kPageColumn = 90;

void PrintRow(host::PrintSurface& surface, std::string_view name, std::string_view file, std::string_view page) {
    surface.setX(kHeadingLeft);
    surface.print(name, false);
    surface.printColumn(kModuleColumn);
    surface.print(file, false);
    surface.printColumn(kPageColumn);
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
    ListingPage indexPage = page;
    indexPage.headerText = "Index " + std::string(projectTitle);
    for (const std::string& entry : entries) {
        const std::size_t first = entry.find(text::kTab);
        const std::size_t second = entry.find(text::kTab, first + 1);
        if (surface.y() + surface.textHeight() > kBottomLimit) {
            indexPage.breakPage();
            PrintColumnHeading(surface);
        }
        PrintRow(surface, std::string_view(entry).substr(0, first),
                 std::string_view(entry).substr(first + 1, second - first - 1),
                 text::TrimBlanks(std::string_view(entry).substr(second + 1)));
    }
    reports::PrintPageFooter(surface, page.state.pageNumber, page.footerText);
}

}  // namespace quillbox::printing
