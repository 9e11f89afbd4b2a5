#pragma once

#include "project/ProcedureTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillbox::shell {

// The project window's list as a tool sees it: the loaded files and the report screens.
class ProjectItems {
public:
    struct Item {
        std::string text;  // as listed: a file's name and a tab, or a report screen's name
        bool reportScreen = false;
        bool selected = false;  // the user has selected it
        project::SourcePlace source = project::kNoSource;  // a file: its place among the loaded sources
    };

    // One more item for a report's screens: choosing it brings forward the windows whose
    // caption contains reportCaptionPart (the report's extension).
    virtual void addReportScreen(const std::string& name, std::string_view reportCaptionPart) = 0;
    // The items in list order.
    virtual std::vector<Item> items() const = 0;

protected:
    ~ProjectItems() = default;
};

}  // namespace quillbox::shell
