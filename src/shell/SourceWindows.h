#pragma once

#include "project/ProcedureTable.h"
#include "project/SourceIdentity.h"
#include "shell/Settings.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <deque>
#include <string>

class QMdiArea;

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {

class FileDrops;
class SourceWindow;

// The source windows in the main window's client area: the shared window that every
// open uses, and with the one-window option off a file window per loaded file.
//
// A large project has hundreds of files, and a child window takes about a millisecond to
// make: the first file windows are made at once, the others between the events that
// follow, so that the main window paints and answers meanwhile. They count as open from
// the start, and anything that lists the windows makes the rest first.
class SourceWindows : public QObject {
    Q_OBJECT
public:
    // The windows show code in the encoding; files dropped on a text pane go to drops.
    SourceWindows(QMdiArea& area, const Options& options, const FontSettings& font, const host::CodeEncoding& encoding,
                  FileDrops& drops);

    // The encoding the windows show code in.
    const host::CodeEncoding& encoding() const { return encoding_; }

    ~SourceWindows() override;

    // The shared window, created when it does not exist: shown with the one-window option
    // on; with it off (every file then has a window of its own) kept out of the client
    // area until showShared.
    SourceWindow& shared();
    SourceWindow& showShared();
    // Closes the shared window if it shows in the client area (the next shared() makes a
    // hidden one): an open with the one-window option off wants no window but the files'.
    void closeSharedIfShown();
    SourceWindow* sharedIfOpen() const { return shared_; }

    // A new file window for the loaded file source, captioned with the next running
    // number and the entry, then captionEnd: "3: Form1.frm", "4: Gone.bas File not found".
    // It shows code.
    void addFileWindow(const project::SourceIdentity& source, const std::string& entry, const std::string& captionEnd,
                       std::string code, project::LineMap fileLines = {});
    // Makes the file windows still waiting to be made.
    void makePendingWindows();
    // True while windows are made between events: the windows they activate and the focus
    // they take are given back afterwards.
    bool makingPendingWindows() const { return makingPending_; }

    // A report screen: a source window captioned with the report's path. It is counted.
    SourceWindow& addWindow(const std::string& caption);

    // The number of file windows and report screens opened since the last reset.
    int count() const { return count_; }
    void resetCount() { count_ = 0; }

    // The current child window, when it is a source window.
    SourceWindow* active() const;
    QList<SourceWindow*> windows();  // in creation order, pending ones made first
    // The first window in creation order that shows the loaded file; pending windows are
    // made only as far as the one found.
    SourceWindow* firstWindowOf(const project::SourceIdentity& source);

    // The options' syntax colours and line numbers, applied to every code window.
    void applyCodeView();

    // Closes every source window (file windows, report screens, the shared window), the
    // one-window option notwithstanding.
    void closeAll();

signals:
    // The last counted window was closed with the one-window option off.
    void lastCountedWindowClosed();
    // The pending file windows have all been made, between events.
    void pendingWindowsMade();
    void textMenuRequested(const QPoint& globalPosition);

private:
    struct PendingWindow {
        project::SourceIdentity source;
        std::string caption;
        std::string code;
        project::LineMap fileLines;
    };

    SourceWindow& create(const std::string& caption, bool shown = true);
    void showInArea(SourceWindow& window);
    void makeFileWindow(PendingWindow pending);
    void makeFirstPendingWindow();
    void makeSomePendingWindows();
    bool allowClose(SourceWindow& window);

    QMdiArea& area_;
    const Options& options_;
    const FontSettings& font_;
    const host::CodeEncoding& encoding_;
    FileDrops& drops_;
    QPointer<SourceWindow> shared_;
    QList<QPointer<SourceWindow>> counted_;  // file windows and report screens
    std::deque<PendingWindow> pending_;
    bool makingPending_ = false;
    int count_ = 0;
    bool closing_ = false;  // the one-window option's closing state
};

}  // namespace quillbox::shell
