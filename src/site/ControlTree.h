#pragma once

#include "project/ProcedureTable.h"
#include "site/CodeDecoder.h"
#include "site/FormDescription.h"
#include "site/SiteMap.h"
#include "site/SourcePage.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::site {

// What the control tree of a page links to: the page's rows (its event procedures), the
// pages of the project's user controls, the pictures of its FRX file.
struct ControlTreePlace {
    const SiteMap& map;
    const project::ProcedureTable& table;
    const SourcePage& page;
    const CodeDecoder& decoder;
    const std::vector<ShownPicture>& pictures;
};

// The object name of a file's own events (Form_Load, UserControl_Resize ...): Form,
// MDIForm, UserControl, UserDocument, PropertyPage, a designer's own name.
std::string_view OwnEventObject(std::string_view fileName, const DescribedControl& form);

// Appends the "Controls" section: each control's type (linked to the page of a user control
// of the project), its name (an array element's with its index), its event procedures, its
// properties folded, and the controls inside it. A control's item has the id of its line,
// where the code's links to it lead.
void AppendControlTree(std::string& html, const DescribedControl& form, const ControlTreePlace& place);

}  // namespace quillbox::site
