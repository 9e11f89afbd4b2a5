#include "shell/MainWindow.h"

#include <QMdiArea>

namespace quillbox::shell {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setObjectName("Form1");
    setWindowTitle("QuillBox");
    mdiArea_->setObjectName("mdiArea");
    setCentralWidget(mdiArea_);
    resize(1000, 720);
}

}  // namespace quillbox::shell
