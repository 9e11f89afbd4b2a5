/*
 * Connects the toolbar's two lists and its Copy to whichever owner holds them at the moment. A
 * claim switches the owner, then relabels and refills both lists; later choices and copies go to
 * that owner. Owners are held by plain pointer, so each must outlive its claim.
 */
#include "shell/ToolbarLists.h"

#include "shell/SourceBrowser.h"
#include "shell/ToolbarStrip.h"

#include <QComboBox>

namespace quillbox::shell {

ToolbarLists::ToolbarLists(ToolbarStrip& toolbar, SourceBrowser& browser, std::function<void(bool)> showCopy,
                           QObject* parent)
    : QObject(parent), toolbar_(toolbar), browser_(browser), showCopy_(std::move(showCopy)), owner_(&browser) {
    // The lambdas read owner_ when a choice is made, so a claim needs no reconnecting. activated
    // comes only from a user's choice, so refilling a list does not call chooseEntry.
    connect(&toolbar.procList(), &QComboBox::activated, this,
            [this](int index) { owner_->chooseEntry(ListsOwner::List::First, index); });
    connect(&toolbar.objectList(), &QComboBox::activated, this,
            [this](int index) { owner_->chooseEntry(ListsOwner::List::Second, index); });
}

void ToolbarLists::claim(ListsOwner& owner) {
    owner_ = &owner;
    const ListsOwner::Labels labels = owner.listLabels();
    toolbar_.setListLabels(QString::fromStdString(labels.first), QString::fromStdString(labels.second));
    for (const auto& [list, box] : {std::pair{ListsOwner::List::First, &toolbar_.procList()},
                                    std::pair{ListsOwner::List::Second, &toolbar_.objectList()}}) {
        box->clear();
        for (const ListsOwner::Entry& entry : owner.listEntries(list))
            box->addItem(QString::fromStdString(entry.text), QVariant::fromValue<qulonglong>(entry.key));
        // Adding to an empty box selects its first entry; -1 leaves nothing chosen until the user
        // picks.
        box->setCurrentIndex(-1);
    }
    if (owner.enablesCopy()) copyChanged(owner);
}

void ToolbarLists::copyChanged(const ListsOwner& owner) {
    if (owns(owner)) showCopy_(owner.enablesCopy());
}

bool ToolbarLists::ownedByBrowser() const { return owns(browser_); }

CodeBrowsing& ToolbarLists::browsing() const { return browser_; }

void ToolbarLists::giveBack() {
    // Without this test the browser's lists would be refilled and lose the chosen entry.
    if (!owns(browser_)) claim(browser_);
}

void ToolbarLists::copy() { owner_->copy(); }

}  // namespace quillbox::shell
