#pragma once

#include "site/SitePictures.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace quillbox::cli {

class BatchSession;

// The operands of site: PATH... -o DIR [--encoding NAME].
struct SiteCommandOptions {
    std::vector<std::string> paths;
    std::string folder;
    std::string encoding = "Windows-1252";  // --encoding, else the desktop program's
    bool encodingGiven = false;             // by --encoding
};

// The options, or the reason they are wrong.
std::variant<SiteCommandOptions, std::string> ParseSiteOptions(const std::vector<std::string>& operands);

// Opens the paths as dump does and writes the project's site into the folder; code in an
// East Asian code page (found over all sources) is read in it unless --encoding was given,
// and err says so. Nothing is
// written when a path cannot be read; 2 for an encoding iconv does not know; 1 when a
// path cannot be read, and when the folder is refused or a file
// of the site cannot be written (the reason on err). Metafiles are drawn to PNG by draw, when
// there is one and it draws them.
int RunSite(BatchSession& session, const SiteCommandOptions& options, const site::MetafileDrawer& draw, std::ostream& err);

}  // namespace quillbox::cli
