/*
 * Paints list items in two columns by means of a tab stop as wide as the file name column. fitTo
 * measures that width from the item texts, so it has to run again after the items or the font
 * change; paint only uses the stored result.
 */
#include "shell/FileAndNameColumns.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>

#include <algorithm>

namespace quillbox::shell {

void FileAndNameColumns::fitTo(const QListWidget& list) {
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(list.item(i)->text().section('\t', 0, 0)));
    // With a widest file name of 70 pixels and an average character of 7, the column starts at 70
    // + 21 = 91.
    nameColumn_ = widest + list.fontMetrics().averageCharWidth() * 3;
}

void FileAndNameColumns::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // The style now draws the item without its text; left in, the text would be painted twice.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabStopDistance(nameColumn_);
    const bool selected = item.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(area).adjusted(2, 0, 0, 0), text, layout);
    painter->restore();
}

}  // namespace quillbox::shell
