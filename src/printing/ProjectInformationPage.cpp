/*
 * Prints the closing section with the project's names, file counts and code statistics. The text
 * is first built as a plain list of lines, then printed line by line under the section's
 * underlined title. Nothing is counted here: the figures come ready from the project's information
 * and statistics, so they are as current as those are.
 */
#include "printing/ProjectInformationPage.h"

#include "project/Project.h"
#include "project/StartupObject.h"
#include "project/Statistics.h"

#include <optional>
#include <string>
#include <vector>

namespace quillbox::printing {

namespace {

// Returns the lines in print order, where an empty string is a blank line between groups. A label
// prints even when its value is empty, so a project without a help file still gets "Helpfile ".
std::vector<std::string> InformationLines(const project::Project& project) {
    const project::ProjectInformation& info = project.info;
    const project::Statistics& counts = project.statistics;
    // Takes 64 bits so that one helper serves all the counts.
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    std::vector<std::string> lines = {"",
                                      "Project " + info.title,
                                      "Executable " + info.exeName,
                                      project::StartupLine(info.startup),
                                      "Helpfile " + info.helpFile,
                                      "",
                                      "Size source code " + info.title,
                                      "Project " + number(counts.sourceSize) + " bytes",
                                      "Number of forms " + number(info.forms),
                                      "Number of modules " + number(info.modules),
                                      "Number of class files " + number(info.classes),
                                      "Number of VBX's " + number(info.customControls),
                                      "",
                                      "Number of functions " + number(counts.functions),
                                      "Number of subs " + number(counts.subs),
                                      "Number of lines of code " + number(counts.linesOfCode),
                                      "Number of remarks " + number(counts.remarks),
                                      "",
                                      "Number of declarations " + number(counts.apiDeclarations),
                                      "Number of declared global constants " + number(counts.globalConstants),
                                      "Number of declared global variables " + number(counts.globalVariables),
                                      "Number of dimmed global arrays " + number(counts.globalArrays),
                                      "Number of declared local variables " + number(counts.localVariables),
                                      "Number of dimmed local arrays " + number(counts.localArrays),
                                      "Number of private declarations " + number(counts.privateDeclarations),
                                      "Number of public declarations " + number(counts.publicDeclarations)};
    if (const std::optional<std::string> version = project::ProjectVersion(info))
        lines.insert(lines.begin() + 3, "Version " + *version);
    return lines;
}

}  // namespace

void PrintProjectInformation(ListingPage& page, const project::Project& project) {
    host::PrintSurface& surface = page.surface;
    // Has to come first: it prints the title and switches underlining off again, so the lines
    // below print plain.
    StartClosingSection(page, "Printing Project information", "QuillBox-CodeListing Project information");
    for (const std::string& line : InformationLines(project)) {
        // Set for each line, so that all start at the heading edge wherever the previous print
        // left the position.
        surface.setX(kHeadingLeft);
        surface.print(line, true);
    }
}

}  // namespace quillbox::printing
