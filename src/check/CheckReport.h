#pragma once

#include "check/ProjectCheck.h"

#include <string>

namespace quillbox::check {

// The check as the "Check project" window shows it: the project's path, each finding on
// a line of its own, and how many there are; every line ends in CR LF.
std::string CheckReportText(const ProjectCheck& check);

}  // namespace quillbox::check
