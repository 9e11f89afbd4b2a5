/*
 * Narrows a combo box's open popup to the entries that contain the typed text. The event filter
 * sees the keys before the view does, collects them in typed_, and narrow hides the other rows.
 */
#include "shell/ListNarrowing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QListView>

namespace quillbox::shell {

ListNarrowing::ListNarrowing(QComboBox& list) : QObject(&list), list_(list) {
    list_.view()->installEventFilter(this);
    // The Show event goes to the popup's window and the keys go to the view, so both are watched.
    list_.view()->window()->installEventFilter(this);
}

bool ListNarrowing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == list_.view()->window()) {
        typed_.clear();
        narrow();
    }
    if (event->type() != QEvent::KeyPress || watched != list_.view()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // With nothing typed this chops 0 letters, and the key is still used up.
    if (key.key() == Qt::Key_Backspace) return typed(typed_.chopped(std::min<qsizetype>(1, typed_.size())));
    const QString text = key.text();
    // Arrow keys have no text and Enter's is not printable, so both still reach the view.
    if (text.isEmpty() || !text.at(0).isPrint() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    return typed(typed_ + text);
}

bool ListNarrowing::typed(const QString& text) {
    typed_ = text;
    narrow();
    // True keeps the key from the view, whose own keyboard search would move the cursor too.
    return true;
}

// Hides the entries without the typed text and puts the popup's cursor on the first kept.
void ListNarrowing::narrow() {
    auto* view = qobject_cast<QListView*>(list_.view());
    if (!view) return;
    int first = -1;
    for (int row = 0; row < list_.count(); ++row) {
        const bool kept = list_.itemText(row).contains(typed_, Qt::CaseInsensitive);
        view->setRowHidden(row, !kept);
        if (kept && first < 0) first = row;
    }
    // When no entry matches, the cursor stays where it was.
    if (first >= 0) view->setCurrentIndex(list_.model()->index(first, list_.modelColumn()));
}

}  // namespace quillbox::shell
