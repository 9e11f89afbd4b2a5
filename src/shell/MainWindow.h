#pragma once

#include <QMainWindow>

class QMdiArea;

namespace quillbox::shell {

// The MDI main window: the frame whose client area holds the source windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    QMdiArea* mdiArea_;
};

}  // namespace quillbox::shell
