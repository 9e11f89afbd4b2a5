#pragma once

#include <string>

namespace quillbox::host {

// The user's web browser.
class Browser {
public:
    virtual ~Browser() = default;
    // Shows the local file (an HTML page) in the browser; it runs on its own. False when
    // no browser could be started.
    virtual bool openPage(const std::string& path) = 0;
};

}  // namespace quillbox::host
