/*
 * Connects the main window's signals to a RecentList and carries its state to the menu and the
 * settings store. list_ does the ordering and holds the captions; after a change showList copies
 * them to the menu, entry i to action i. The store is read at most once, in the constructor, and
 * written by saveRecentList.
 */
#include "shell/RecentFilesMenu.h"

#include "shell/MainWindow.h"

#include <QAction>

namespace quillbox::shell {

namespace {

constexpr std::string_view kSection = "Recent files";

std::string KeyOfSlot(int slot) { return "Project" + std::to_string(slot); }

}  // namespace

RecentFilesMenu::RecentFilesMenu(MainWindow& window, host::SettingsStore& store)
    : QObject(&window), window_(window), store_(store) {
    connect(&window, &MainWindow::addToRecentList, this, &RecentFilesMenu::addRecent);
    connect(&window, &MainWindow::saveRecentList, this, &RecentFilesMenu::saveRecentList);
    connect(&window, &MainWindow::recentEntryChosen, this, &RecentFilesMenu::chooseEntry);
    if (window.settings().recentFiles) fillRecentList();
}

void RecentFilesMenu::fillRecentList() {
    list_.fill([this](int slot) { return store_.read(kSection, KeyOfSlot(slot), ""); });
    showList();
}

void RecentFilesMenu::addRecent(const QString& path) {
    list_.add(path.toStdString());
    showList();
}

void RecentFilesMenu::saveRecentList() {
    // Slots count from 1, so entry 0 goes to "Project1". Slots not in use are not written and keep
    // what the store holds.
    for (const auto& [slot, path] : list_.slotsToSave()) store_.write(kSection, KeyOfSlot(slot), path);
}

void RecentFilesMenu::chooseEntry(int k) {
    const std::string path = list_.pathToOpen(k);
    window_.open(path);
    // For entry 0 the order is unchanged, so menu and store need no update.
    if (!list_.moveToTop(k)) return;
    showList();
    saveRecentList();
}

void RecentFilesMenu::showList() {
    const MainMenus& menus = window_.menus();
    menus.recentSeparator->setVisible(list_.separatorVisible());
    for (int i = 0; i < RecentList::kEntries; ++i) {
        QAction* entry = menus.recent[static_cast<std::size_t>(i)];
        entry->setText(QString::fromStdString(list_.entry(i).caption));
        entry->setVisible(list_.entry(i).visible);
    }
}

}  // namespace quillbox::shell
