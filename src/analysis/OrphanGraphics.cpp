#include "analysis/OrphanGraphics.h"

#include "base/Text.h"
#include "project/Project.h"
#include "project/SourcePaths.h"

#include <algorithm>

namespace quillbox::analysis {

std::string CheckOrphanGraphics(const project::Project& project, const host::FileSystem& files) {
    const std::string folder = project::FolderOf(project.openedPath);
    std::string messages;
    for (const std::string& line : project.lines) {
        if (!text::Contains(line, "FRM")) continue;
        const std::string graphics = line.substr(0, line.size() - 3) + "FRX";
        const std::optional<std::string> tested = project::ResolveInFolder(graphics, folder);
        if (!tested || !files.exists(*tested)) continue;
        if (std::find(project.graphicsRefs.begin(), project.graphicsRefs.end(), graphics) != project.graphicsRefs.end())
            continue;
        messages += "File " + *tested + " not referred to by FRM file";
        messages += text::kCrLf;
    }
    return messages;
}

}  // namespace quillbox::analysis
