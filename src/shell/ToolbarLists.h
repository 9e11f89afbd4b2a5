#pragma once

#include <QObject>

#include <functional>

namespace quillbox::shell {

class CodeBrowsing;
class ListsOwner;
class SourceBrowser;
class ToolbarStrip;

// The toolbar's two lists and their owner (ListsOwner.h): the source browser unless a
// tool claims them. Choices in the lists and the toolbar's Copy go to the owner.
class ToolbarLists : public QObject {
    Q_OBJECT
public:
    // showCopy enables or disables the toolbar's Copy, as the owner asks.
    ToolbarLists(ToolbarStrip& toolbar, SourceBrowser& browser, std::function<void(bool)> showCopy, QObject* parent);

    // The owner labels and fills the lists and handles choices and Copy, until the
    // project is closed or source code is opened.
    void claim(ListsOwner& owner);
    bool owns(const ListsOwner& owner) const { return owner_ == &owner; }
    // The owner's enablesCopy() changed: the toolbar's Copy follows it while it has the lists.
    void copyChanged(const ListsOwner& owner);
    // Whether the default owner has them: the source browser, which lists the sections
    // of source code; and browsing those sections.
    bool ownedByBrowser() const;
    CodeBrowsing& browsing() const;
    // The lists go back to the source browser.
    void giveBack();
    // The toolbar's Copy was pressed.
    void copy();

private:
    ToolbarStrip& toolbar_;
    SourceBrowser& browser_;
    std::function<void(bool)> showCopy_;
    ListsOwner* owner_;
};

}  // namespace quillbox::shell
