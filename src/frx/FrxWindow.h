#pragma once

#include <QImage>
#include <QMainWindow>

class QAction;
class QLabel;

namespace quillbox::frx {

// Form7, the Eye:FRX window: a child window of the main window with its own menus,
// captioned with the FRX file's full path, showing one picture in Image1. What the
// menu items do is the FRX command's business; the window only shows.
class FrxWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FrxWindow(QWidget* parent = nullptr);

    QAction& openFrx() const { return *openFrx_; }
    QAction& save() const { return *save_; }
    QAction& back() const { return *back_; }
    QAction& exit() const { return *exit_; }
    QAction& replaceIcon() const { return *replaceIcon_; }
    QAction& copy() const { return *copy_; }
    QAction& helpContents() const { return *helpContents_; }
    QAction& about() const { return *about_; }

    void showPicture(const QImage& picture);
    void clearPicture();

signals:
    // The window is closing (its close box, or "&Back to QuillBox").
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* image_;
    QAction* openFrx_;
    QAction* save_;
    QAction* back_;
    QAction* exit_;
    QAction* replaceIcon_;
    QAction* copy_;
    QAction* helpContents_;
    QAction* about_;
};

}  // namespace quillbox::frx
