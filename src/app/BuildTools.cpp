/*
 * Creates the program's commands and connects them to the shell, the project and the services.
 * Most commands need only these; navigation also gets a finder that looks names up in the loaded
 * project, and the print commands share one destination and one print state.
 */
#include "app/BuildTools.h"

#include "analysis/CounselCommand.h"
#include "analysis/CounselTexts.h"
#include "analysis/Definitions.h"
#include "check/CheckProjectCommand.h"
#include "compose/GatherSiteInputs.h"
#include "project/Project.h"
#include "frx/FrxCommand.h"
#include "library/LibraryCommands.h"
#include "printing/ListingCommand.h"
#include "printing/OptionsCommands.h"
#include "reports/ReportPrintCommand.h"
#include "edit/EditCommands.h"
#include "find/FindCommand.h"
#include "edit/FontAndColorCommands.h"
#include "site/SiteCommand.h"
#include "xref/CrossReferenceCommand.h"
#include "xref/LinkerTexts.h"
#include "xref/NavigationCommands.h"

#include <memory>

namespace quillbox::app {
namespace {

// The definitions of the loaded project, the index made again when the table changed.
xref::NavigationCommands::DefinitionFinder ProjectDefinitions(const project::Project& project) {
    // What the finder keeps between calls: the index, and a stamp of the table it was made from.
    struct Made {
        std::unique_ptr<analysis::DefinitionIndex> index;
        std::string stamp;
    };
    // Shared ownership lets the closure be copied, which a unique_ptr held directly would prevent,
    // and makes the copies use one index.
    auto made = std::make_shared<Made>();
    // The project is held by reference, so it must outlive the finder; each call reads the table
    // as it is then.
    return [&project, made](std::string_view name, project::RowNumber usedIn) {
        const project::ProcedureTable& table = project.procedures;
        const project::ProcedureRow& last = table.row(std::max<project::RowNumber>(table.rowCount(), 1));
        // Row count, last key and length of the last code text, parted by tabs: 40 rows ending in
        // key K with 120 characters give "40", "K" and "120". A difference in one of them rebuilds
        // the index.
        const std::string stamp = std::to_string(table.rowCount()) + "\t" + last.key + "\t" + std::to_string(last.code.size());
        if (!made->index || made->stamp != stamp) {
            made->index = std::make_unique<analysis::DefinitionIndex>(table);
            made->stamp = stamp;
        }
        std::vector<xref::CodePlace> places;
        for (const analysis::Definition& found : made->index->find(name, usedIn)) {
            const project::ProcedureRow& row = table.row(found.row);
            // The place keeps the line within the row's code, while the label shows the matching
            // line of the file, which fileLine works out.
            places.push_back({found.row, static_cast<int>(found.codeLine),
                              found.kind + "\t" + row.fileName + "\t" + row.name + "\tline " +
                                  std::to_string(row.lines.fileLine(found.codeLine))});
        }
        return places;
    };
}

}  // namespace

void BuildTools(shell::ToolHost& host, project::Project& project, const shell::Services& services,
                Printing& printing) {
    new edit::EditCommands(host, services);
    new edit::FontAndColorCommands(host, services);
    new find::FindCommand(host, project, services);
    new analysis::CounselCommand(host, project, services);
    new xref::CrossReferenceCommand(host, project, services);
    new xref::NavigationCommands(host, project, ProjectDefinitions(project));
    new frx::FrxCommand(host, services);
    new check::CheckProjectCommand(host, project, services);
    new library::LibraryCommands(host, project, services);
    // The same class serves both reports; the kind and menu passed last tell the two objects
    // apart.
    new reports::ReportPrintCommand(host, project, services.dialogs, printing.destination, printing.state,
                                    analysis::counsel::kPrintKind, analysis::counsel::kPrintMenu);
    new reports::ReportPrintCommand(host, project, services.dialogs, printing.destination, printing.state,
                                    xref::linker::kPrintKind, xref::linker::kPrintMenu);
    new printing::OptionsCommands(host, services.settings);
    new site::SiteCommand(host, project, services, compose::GatherSiteInputs);
    new printing::ListingCommand(host, project, services.settings, services.dialogs, printing.destination,
                                 printing.state);
}

}  // namespace quillbox::app
