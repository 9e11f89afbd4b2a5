#include "compose/GatherSiteInputs.h"

#include "analysis/CounselRun.h"
#include "compose/CodeLinks.h"
#include "compose/CounselPlaces.h"
#include "compose/FormPictureList.h"
#include "index/SymbolIndex.h"
#include "project/Project.h"

namespace quillbox::compose {

site::SiteInputs GatherSiteInputs(const project::Project& project, const host::FileSystem& files) {
    analysis::CounselProgress quietCounsel;
    analysis::CounselResult counsel = analysis::RunCounsel(project, files, {}, quietCounsel);
    const index::SymbolIndex index = index::IndexProject(project, files);
    CodeLinks links = CodeLinksOf(index, [&](std::size_t source) -> std::optional<std::string> {
        if (source >= project.loadedSources.size()) return std::nullopt;
        return files.readFile(project.loadedSources[source].path);
    });
    return {PlacedCounselNames(project, index, counsel.tables),
            std::move(counsel.orphanText),
            std::move(links.links),
            std::move(links.procedureUses),
            ListFormPictures(project, files),
            std::move(links.declared),
            std::move(links.moduleNames),
            std::move(links.handlers)};
}

}  // namespace quillbox::compose
