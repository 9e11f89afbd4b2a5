#pragma once

#include "host/Browser.h"

#include <string>
#include <vector>

namespace quillbox::host::testing {

// Notes every page it is asked to open and opens none; it answers as a browser that
// started, unless told it cannot.
class RecordingBrowser final : public Browser {
public:
    bool openPage(const std::string& path) override {
        pages_.push_back(path);
        return starts_;
    }
    const std::vector<std::string>& pages() const { return pages_; }
    void setStarts(bool starts) { starts_ = starts; }

private:
    std::vector<std::string> pages_;
    bool starts_ = true;
};

}  // namespace quillbox::host::testing
