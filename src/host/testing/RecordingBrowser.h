#pragma once

#include "host/Browser.h"

#include <string>
#include <vector>

namespace quillbox::host::testing {

// Notes every page it is asked to open and opens none.
class RecordingBrowser final : public Browser {
public:
    void openPage(const std::string& path) override { pages_.push_back(path); }
    const std::vector<std::string>& pages() const { return pages_; }

private:
    std::vector<std::string> pages_;
};

}  // namespace quillbox::host::testing
