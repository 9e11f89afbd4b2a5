#pragma once

namespace quillbox::host {

// The program's help pages: a contents page and pages by topic number.
class Help {
public:
    virtual ~Help() = default;

    virtual void showContents() = 0;
    virtual void showTopic(int topic) = 0;
};

}  // namespace quillbox::host
