#pragma once

#include <QObject>
#include <QString>

class QComboBox;

namespace quillbox::shell {

// Typing in a toolbar list's open popup narrows it to the entries whose text contains what
// was typed, ignoring letter case; Backspace takes back a letter. The popup opens whole.
class ListNarrowing : public QObject {
    Q_OBJECT
public:
    explicit ListNarrowing(QComboBox& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool typed(const QString& text);
    void narrow();

    QComboBox& list_;
    QString typed_;
};

}  // namespace quillbox::shell
