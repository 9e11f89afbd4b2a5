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
    // As declared when the symbol index knows it; else Declares, constants and procedures
    // in upper case, variables as written.
    std::string name;
    project::RowNumber row = 0;
    bool removable = false;  // nothing but its declaration mentions it
    // As the symbol index tells: what it is ("Constant", "Local variable" ...), the
    // procedure of a local, the file line of its name; empty and 0 when the index does not
    // know it.
    std::string what;
    std::string procedure;
    std::uint32_t line = 0;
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
    Source,      // a module: its page
    Procedure,   // a Sub, Function or Property: its row
    Line,        // anything else: the line that declares it (a control's in the form description)
    References,  // a declaration's own name: the list of its uses
};

// A name of the code that the symbol index resolved, and the declaration it leads to.
struct CodeLink {
    std::uint32_t line = 0;    // where the name stands in its source: 1-based file line
    std::uint32_t column = 0;  // and the 1-based byte column of its first letter
    std::uint32_t length = 0;  // its bytes, brackets and type suffix included
    LinkTarget target = LinkTarget::Line;
    SourceLine declared;       // the line of the declaration's name
    // 1-based place of the declaration among its source's declared names; 0 for a local,
    // a parameter, a control or a module.
    std::uint32_t declaration = 0;
};

// A name declared outside any procedure (a procedure, constant, variable, Declare, type,
// enum, event, or a member of a type or enum), and every resolved use of it.
struct DeclaredName {
    std::uint32_t line = 0;  // of its name
    std::uint32_t column = 0;
    std::string name;
    // What a hover over a link to it shows, in the file's bytes: the line that declares it;
    // a procedure's header with the comment lines above it.
    std::string title;
    std::vector<SourceLine> uses;  // in file order, then line order
};

// An event procedure and what calls it: an event of a control or WithEvents variable.
struct EventHandler {
    SourceLine header;  // of the procedure
    std::string object;
    std::string event;
    SourceLine objectLine;  // where the object is declared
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
    // For each loaded source, in load order: the names it declares outside procedures, in
    // file order; its module's name.
    std::vector<std::vector<DeclaredName>> declared;
    std::vector<std::string> moduleNames;
    // The event procedures the index links to their objects, in file order.
    std::vector<EventHandler> handlers;
};

// Gathers the inputs of a site of the loaded project, reading files through files.
using SiteGatherer = std::function<SiteInputs(const project::Project& project, const host::FileSystem& files)>;

}  // namespace quillbox::site
