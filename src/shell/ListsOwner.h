#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillbox::shell {

// Whoever the toolbar's two lists belong to: their labels and entries, what choosing an
// entry does, and the toolbar's Copy. The source browser owns them unless a tool claims
// them (ToolbarLists::claim); closing the project or opening source code gives them back.
class ListsOwner {
public:
    // Combo1 ("Proc:", "Icon:") and Combo2 ("Object:", "Graphx:").
    enum class List { First, Second };
    struct Labels {
        std::string first;
        std::string second;
    };
    struct Entry {
        std::string text;
        std::uint64_t key = 0;  // the list entry's data
    };

    virtual Labels listLabels() const = 0;
    // What a list shows when the owner takes the lists, no entry chosen.
    virtual std::vector<Entry> listEntries(List list) const = 0;
    // The user chose the index-th entry of list.
    virtual void chooseEntry(List list, int index) = 0;
    // Whether the toolbar's Copy button is enabled while the owner has the lists.
    virtual bool enablesCopy() const = 0;
    // The toolbar's Copy button was pressed.
    virtual void copy() = 0;

protected:
    ~ListsOwner() = default;
};

}  // namespace quillbox::shell
