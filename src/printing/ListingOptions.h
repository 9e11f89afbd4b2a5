#pragma once

#include <string>

namespace quillbox::printing {

// The print options a listing run works with, as read from the settings store at its start.
struct ListingOptions {
    std::string headerId = "QuillBox CodeListing ";
    std::string footerId = "Printed with QuillBox";
    bool remarksItalic = false;
    bool printIndex = false;
    bool printProjectInformation = false;
    bool selectedFilesOnly = false;
    bool proceduresBold = false;
    bool proceduresLargeFont = false;
    bool procedureOnNewPage = false;
};

}  // namespace quillbox::printing
