/*
 * Builds the report by appending one FindingText per finding to a heading, then closes with either
 * the count or the line for an empty list.
 */
#include "check/CheckReport.h"

namespace quillbox::check {

std::string CheckReportText(const ProjectCheck& check) {
    std::string text = "Check of " + check.path + "\r\n\r\n";
    for (const Finding& finding : check.findings) text += FindingText(finding) + "\r\n";
    if (check.findings.empty()) return text + "Nothing found: VB loads the project as it stands.\r\n";
    const std::size_t count = check.findings.size();
    return text + "\r\n" + std::to_string(count) + (count == 1 ? " finding" : " findings") + "\r\n";
}

}  // namespace quillbox::check
