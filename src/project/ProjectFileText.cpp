/*
 * Builds the text in one string, with an empty line on each side of the title; without project
 * lines the heading and title part still appears.
 */
#include "project/ProjectFileText.h"

#include "base/Text.h"
#include "project/Project.h"

namespace quillbox::project {

std::string ProjectFileText(const Project& project) {
    std::string result = "QuillBox Makfile info";
    result += text::kCrLf;
    result += text::kCrLf;
    result += project.info.title;
    result += text::kCrLf;
    result += text::kCrLf;
    for (const std::string& line : project.lines) {
        result += line;
        result += text::kCrLf;
    }
    return result;
}

}  // namespace quillbox::project
