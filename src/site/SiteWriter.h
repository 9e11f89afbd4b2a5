#pragma once

#include "base/Failure.h"
#include "host/EventPump.h"
#include "host/FileSystem.h"
#include "site/SiteInputs.h"
#include "site/SitePictures.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::project {
struct Project;
}

namespace quillbox::site {

struct SiteOptions {
    std::string folder;                     // DIR: missing, empty, or a site written before
    std::string codePage = "Windows-1252";  // for code that is not valid UTF-8
    MetafileDrawer drawMetafile;            // none: metafiles are written as they are
};

// What a site shows while it is written: each file's name as its page is made, and a
// yield after every page.
class SiteProgress : public host::EventPump {
public:
    virtual void showFile(std::string_view) {}
};

// Writes the browsable site of the loaded project into options.folder, page by page as
// each is made: the start page, one page per loaded source file, the procedure index,
// the advice, the search index and script, the style sheet, and the FRX pictures. The
// files are read again through files; what the tools find is gathered once the folder
// is open. A failure says why the folder was refused (then nothing is written and no
// tool runs) or which file could not be written.
std::optional<Failure> WriteSite(const project::Project& project, const host::FileSystem& files,
                                 const SiteGatherer& gather, const SiteOptions& options, SiteProgress& progress);

}  // namespace quillbox::site
