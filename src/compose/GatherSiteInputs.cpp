#include "compose/GatherSiteInputs.h"

#include "analysis/CounselRun.h"
#include "compose/CodeLinks.h"
#include "compose/CounselPlaces.h"
#include "compose/FormPictureList.h"
#include "index/SymbolIndex.h"

namespace quillbox::compose {

site::SiteInputs GatherSiteInputs(const project::Project& project, const host::FileSystem& files) {
    analysis::CounselProgress quietCounsel;
    analysis::CounselResult counsel = analysis::RunCounsel(project, files, {}, quietCounsel);
    const index::SymbolIndex index = index::IndexProject(project, files);
    CodeLinks links = CodeLinksOf(index);
    return {PlacedCounselNames(project, index, counsel.tables), std::move(counsel.orphanText), std::move(links.links),
            std::move(links.procedureUses), ListFormPictures(project, files)};
}

}  // namespace quillbox::compose
