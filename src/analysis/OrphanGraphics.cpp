#include "analysis/OrphanGraphics.h"

#include "base/Text.h"
#include "project/Project.h"
#include "project/SourcePaths.h"

#include <algorithm>

namespace quillbox::analysis {

namespace {

// The form file a project file line names: in a ".VBP" the part after "=" of a
// "Form=" line; in a ".MAK" any line that holds "FRM".
std::optional<std::string_view> FormFileOf(std::string_view line, bool vbp) {
    if (!vbp) return text::Contains(line, "FRM") ? std::optional(line) : std::nullopt;
    constexpr std::string_view kForm = "Form=";
    if (!text::StartsWithIgnoringCase(line, kForm)) return std::nullopt;
    const std::string_view file = line.substr(kForm.size());
    return text::ContainsIgnoringCase(file, "FRM") ? std::optional(file) : std::nullopt;
}

// Whether a loaded form refers to the graphics file: in a ".MAK" a reference that is
// the graphics path exactly; in a ".VBP" one that is its file name, ignoring case.
bool IsReferred(const project::Project& project, const std::string& graphics, bool vbp) {
    const std::string fileName = project::FileNameOf(graphics);
    return std::any_of(project.graphicsRefs.begin(), project.graphicsRefs.end(), [&](const std::string& reference) {
        return vbp ? text::EqualsIgnoringCase(reference, fileName) : reference == graphics;
    });
}

}  // namespace

std::string CheckOrphanGraphics(const project::Project& project, const host::FileSystem& files) {
    const bool vbp = project.kind == project::ProjectKind::Vbp;
    const std::string folder = project::FolderOf(project.openedPath);
    std::string messages;
    for (const std::string& line : project.lines) {
        const std::optional<std::string_view> form = FormFileOf(line, vbp);
        if (!form) continue;
        const std::string graphics = std::string(form->substr(0, form->size() - 3)) + "FRX";
        // A referred file needs no look on disk.
        if (IsReferred(project, graphics, vbp)) continue;
        const std::optional<std::string> tested = project::ResolveInFolder(graphics, folder);
        if (!tested || !files.exists(*tested)) continue;
        messages += "File " + *tested + " not referred to by FRM file";
        messages += text::kCrLf;
    }
    return messages;
}

}  // namespace quillbox::analysis
