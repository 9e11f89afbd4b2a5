#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMdiArea;
class QMenu;

namespace quillbox::shell {

// The open windows at the end of the Window menu, each time it opens: the first nine with
// the access keys 1 to 9, the active one checked, then "More windows..." for a list of
// them all.
class WindowListMenu : public QObject {
public:
    WindowListMenu(QMenu& menu, QMdiArea& area);

private:
    void listWindows();
    void showAllWindows();

    QMenu& menu_;
    QMdiArea& area_;
    QList<QAction*> listed_;
};

}  // namespace quillbox::shell
