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

// A line of a loaded source: the source's place in load order and its 1-based file line.
struct SourceLine {
    std::uint32_t source = 0;
    std::uint32_t line = 0;
};

// What a name of the code leads to.
enum class LinkTarget : std::uint8_t {
    Source,     // a module: its page
    Procedure,  // a Sub, Function or Property: its row
    Line,       // anything else: the line that declares it (a control's in the form description)
};

// A name of the code that the symbol index resolved, and the declaration it leads to.
struct CodeLink {
    std::uint32_t line = 0;    // where the name stands in its source: 1-based file line
    std::uint32_t column = 0;  // and the 1-based byte column of its first letter
    std::uint32_t length = 0;  // its bytes, brackets and type suffix included
    LinkTarget target = LinkTarget::Line;
    SourceLine declared;       // the line of the declaration's name
};

// A procedure's use of another: the line of the use and the header line of one body of
// the procedure it uses (a property's use leads to each of its Get, Let and Set).
struct ProcedureUse {
    SourceLine from;
    SourceLine to;
};

// What the tools and the symbol index found that the site shows. The front ends gather
// it, so the site itself runs none of them.
struct SiteInputs {
    CounselNames counsel;
    std::string orphanText;  // CodeCounsel's orphan graphics, one a line
    // For each loaded source, in load order: its resolved names, in file order.
    std::vector<std::vector<CodeLink>> links;
    // Every use of a procedure inside a procedure's body, in file order.
    std::vector<ProcedureUse> procedureUses;
    // One for each loaded source, in load order; empty for a source that is no form.
    std::vector<FormPictures> pictures;
};

// Gathers the inputs of a site of the loaded project, reading files through files.
using SiteGatherer = std::function<SiteInputs(const project::Project& project, const host::FileSystem& files)>;

}  // namespace quillbox::site
