#pragma once

#include "host/Help.h"

#include <vector>

namespace quillbox::host::testing {

// Notes the pages asked for; 0 stands for the contents page.
class RecordingHelp final : public Help {
public:
    void showContents() override { shown.push_back(0); }
    void showTopic(int topic) override { shown.push_back(topic); }

    std::vector<int> shown;
};

}  // namespace quillbox::host::testing
