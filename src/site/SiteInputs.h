#pragma once

#include "host/FileSystem.h"
#include "project/ProcedureTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillbox::project {
struct Project;
}

namespace quillbox::site {

// A name CodeCounsel found declared on a row.
struct CounselName {
    std::string name;  // Declares, constants and procedures in upper case; variables as written
    project::RowNumber row = 0;
    bool removable = false;  // nothing but its declaration mentions it
};

// CodeCounsel's names, in the order it found them (procedures in row order).
struct CounselNames {
    std::vector<CounselName> procedures;
    std::vector<CounselName> declares;
    std::vector<CounselName> globals;
    std::vector<CounselName> variables;
};

// A picture of a form's FRX file as the FRX scan lists it.
struct ListedPicture {
    std::string text;            // "Icon 1", "Graphic 2"
    std::uint64_t position = 0;  // its entry's 1-based place in the file
    std::string kindName;        // "ICO" ... "EMF", or "invalid"
    std::string extension;       // of its file: "ico" ... "jpg"; empty for an invalid picture
    bool metafile = false;       // WMF or EMF
    std::uint64_t offset = 0;    // where its bytes are in the FRX file
    std::uint64_t size = 0;
};

// The FRX file beside a form and its pictures; no path when there is none.
struct FormPictures {
    std::string frxPath;
    std::vector<ListedPicture> pictures;  // its icons, then its graphics
};

// What the tools found that the site shows. The front ends gather it, so the site
// itself runs none of them.
struct SiteInputs {
    CounselNames counsel;
    std::string orphanText;  // CodeCounsel's orphan graphics, one a line
    // CodeLinker: for each row number, the rows that refer to its procedure.
    std::vector<std::vector<std::uint32_t>> referrers;
    // One for each loaded source, in load order; empty for a source that is no form.
    std::vector<FormPictures> pictures;
};

// Gathers the inputs of a site of the loaded project, reading files through files.
using SiteGatherer = std::function<SiteInputs(const project::Project& project, const host::FileSystem& files)>;

}  // namespace quillbox::site
