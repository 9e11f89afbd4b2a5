#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillbox::site {

// One Begin ... End block of a form description: a form, a control, a designer.
struct DescribedControl {
    std::string type;  // "VB.CommandButton", "CommandButton" in the oldest files
    std::string name;
    std::uint32_t line = 0;  // of its Begin line in the file
    std::vector<DescribedControl> children;
    // Its own "NAME = VALUE" lines as written, outside property groups, in file order.
    std::vector<std::pair<std::string, std::string>> properties;
    std::optional<int> index;  // a control array's element: its Index property
};

// The outermost block of the form description that a form, user control or designer
// starts with, when there is one. Property groups (BeginProperty ... EndProperty) are
// no controls, and their lines no properties of the control; a description cut off before its
// End keeps what it read.
std::optional<DescribedControl> ReadFormDescription(std::string_view source);

}  // namespace quillbox::site
