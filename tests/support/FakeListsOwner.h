#pragma once

#include "shell/ListsOwner.h"

#include <utility>
#include <vector>

namespace quillbox::testing {

// A tool's claim on the toolbar lists: labelled as Eye:FRX labels them, with entries
// given by the test; it notes each choice and each Copy.
class FakeListsOwner : public shell::ListsOwner {
public:
    Labels labels{"Icon:", "Graphx:"};
    std::vector<Entry> first;
    std::vector<Entry> second;
    std::vector<std::pair<List, int>> choices;
    int copies = 0;

    Labels listLabels() const override { return labels; }
    std::vector<Entry> listEntries(List list) const override { return list == List::First ? first : second; }
    void chooseEntry(List list, int index) override { choices.emplace_back(list, index); }
    bool enablesCopy() const override { return true; }
    void copy() override { ++copies; }
};

}  // namespace quillbox::testing
