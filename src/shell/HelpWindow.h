#pragma once

#include "host/Help.h"

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace quillbox::shell {

// The help viewer: the bundled help pages in a window owned by the main window.
// Topic n is the page topic<n>.html; a topic without a page shows the contents.
class HelpWindow : public QWidget, public host::Help {
    Q_OBJECT
public:
    HelpWindow();

    void setOwnerWindow(QWidget* owner) { owner_ = owner; }
    QTextBrowser& browser() const { return *browser_; }

    void showContents() override;
    void showTopic(int topic) override;

private:
    void showPage(const QString& page);

    QTextBrowser* browser_;
    QPointer<QWidget> owner_;
};

}  // namespace quillbox::shell
