#pragma once

#include "host/Browser.h"

namespace quillbox::host {

// The desktop's browser, through QDesktopServices.
class QtBrowser final : public Browser {
public:
    bool openPage(const std::string& path) override;
};

}  // namespace quillbox::host
