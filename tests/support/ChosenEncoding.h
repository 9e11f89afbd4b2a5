#pragma once

#include "host/qtkit/CodeEncoding.h"

#include <string_view>

namespace quillbox::testing {

// Chooses the code encoding for one test and goes back to the default after it.
class ChosenEncoding {
public:
    explicit ChosenEncoding(std::string_view name) { host::ChooseCodeEncoding(name); }
    ~ChosenEncoding() { host::ChooseCodeEncoding(host::kDefaultCodeEncoding); }
    ChosenEncoding(const ChosenEncoding&) = delete;
    ChosenEncoding& operator=(const ChosenEncoding&) = delete;
};

}  // namespace quillbox::testing
