#pragma once

#include "shell/Settings.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <string>

class QMdiArea;

namespace quillbox::shell {

class SourceWindow;

// The source windows in the main window's client area: the shared window that every
// open uses, and with the one-window option off a file window per loaded file.
class SourceWindows : public QObject {
    Q_OBJECT
public:
    SourceWindows(QMdiArea& area, const Options& options, const FontSettings& font);

    // The shared window, created (and shown) when it does not exist.
    SourceWindow& shared();
    SourceWindow* sharedIfOpen() const { return shared_; }

    // A new file window captioned with the next running number: "3: Form1.frm".
    SourceWindow& addFileWindow(const std::string& entry);

    // A report screen: a source window captioned with the report's path, not counted.
    SourceWindow& addWindow(const std::string& caption);

    // The number of file windows opened since the last reset.
    int count() const { return count_; }
    void resetCount() { count_ = 0; }

    // The current child window, when it is a source window.
    SourceWindow* active() const;
    QList<SourceWindow*> windows() const;  // in creation order

    void closeFileWindows();
    // Closes every source window, the one-window option notwithstanding.
    void closeAll();

signals:
    // The last file window was closed with the one-window option off.
    void lastFileWindowClosed();
    void textMenuRequested(const QPoint& globalPosition);

private:
    SourceWindow& create(const std::string& caption);
    bool allowClose(SourceWindow& window);
    void closeLastToFirst(const QList<QPointer<SourceWindow>>& open);

    QMdiArea& area_;
    const Options& options_;
    const FontSettings& font_;
    QPointer<SourceWindow> shared_;
    QList<QPointer<SourceWindow>> fileWindows_;
    int count_ = 0;
    bool closing_ = false;  // the one-window option's closing state
};

}  // namespace quillbox::shell
