#pragma once

#include "host/SettingsStore.h"
#include "shell/RecentList.h"

#include <QObject>

namespace quillbox::shell {

class MainWindow;

// The recent-project entries MVorig1 at the end of the File menu, with their separator
// streepje9, kept in the settings section "Recent files" under Project1 to Project4.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // Fills the entries from the store when the settings read at start hold a first one.
    RecentFilesMenu(MainWindow& window, host::SettingsStore& store);

private:
    void fillRecentList();
    void addRecent(const QString& path);
    void saveRecentList();
    // Opens entry k again and moves it to the top.
    void chooseEntry(int k);
    // Shows the list in the menu.
    void showList();

    MainWindow& window_;
    host::SettingsStore& store_;
    RecentList list_;
};

}  // namespace quillbox::shell
