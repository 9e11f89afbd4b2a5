#pragma once

#include <string>

namespace quillbox {

// What went wrong, in words to show the user. An operation that gives nothing back
// returns std::optional<Failure>: none when it worked.
struct Failure {
    std::string message;

    bool operator==(const Failure&) const = default;
};

}  // namespace quillbox
