/*
 * Creates the program's command objects and hands each one the host with the project, services and
 * print state it takes. No pointer is kept or deleted here, so a command's lifetime is not managed
 * by this function. To add a command, construct it here with the same host.
 */
#include "app/BuildTools.h"

#include "analysis/CounselCommand.h"
#include "analysis/CounselTexts.h"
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

namespace quillbox::app {

void BuildTools(shell::ToolHost& host, project::Project& project, const shell::Services& services,
                Printing& printing) {
    new edit::EditCommands(host, services);
    new edit::FontAndColorCommands(host, services);
    new find::FindCommand(host, project, services);
    new analysis::CounselCommand(host, project, services);
    new xref::CrossReferenceCommand(host, project, services);
    new xref::NavigationCommands(host, project, services.files);
    new frx::FrxCommand(host, services);
    new check::CheckProjectCommand(host, project, services);
    new library::LibraryCommands(host, project, services);
    // One class serves two printed documents, told apart by the kind and menu passed last. Both
    // get the same destination and print state as the listing command below, so a change to either
    // object's use here touches all three.
    new reports::ReportPrintCommand(host, project, services.dialogs, printing.destination, printing.state,
                                    analysis::counsel::kPrintKind, analysis::counsel::kPrintMenu);
    new reports::ReportPrintCommand(host, project, services.dialogs, printing.destination, printing.state,
                                    xref::linker::kPrintKind, xref::linker::kPrintMenu);
    new printing::OptionsCommands(host, services.settings);
    // The gathering function is passed along, not called, so no site inputs are gathered at this
    // point.
    new site::SiteCommand(host, project, services, compose::GatherSiteInputs);
    new printing::ListingCommand(host, project, services.settings, services.dialogs, printing.destination,
                                 printing.state);
}

}  // namespace quillbox::app
