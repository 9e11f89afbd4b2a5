#pragma once

#include <streambuf>
#include <string>
#include <string_view>

namespace quillbox::cli {

// Passes text on to target with prefix at the start of every line that does not start
// with it already, so that every message on standard error names the program.
class PrefixedLines final : public std::streambuf {
public:
    PrefixedLines(std::streambuf& target, std::string_view prefix) : target_(target), prefix_(prefix) {}

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    void writeLineStart();

    std::streambuf& target_;
    std::string prefix_;
    std::string lineStart_;  // the first characters of a line, until they show whether it has the prefix
    bool inLine_ = false;
};

}  // namespace quillbox::cli
