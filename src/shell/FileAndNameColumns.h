#pragma once

#include <QStyledItemDelegate>

class QListWidget;

namespace quillbox::shell {

// Draws list items of "file name, tab, name" with the names lined up in one column.
class FileAndNameColumns : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Puts the name column just right of the widest file name of the list.
    void fitTo(const QListWidget& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    qreal nameColumn_ = 80;
};

}  // namespace quillbox::shell
