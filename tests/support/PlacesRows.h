#pragma once

#include <QStringList>
#include <QTreeWidget>

namespace quillbox::testing {

// The entries of a table of places as shown, top to bottom, each its columns joined by tabs.
inline QStringList PlacesRows(const QTreeWidget& table) {
    QStringList rows;
    for (int i = 0; i < table.topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < table.columnCount(); ++c) columns << table.topLevelItem(i)->text(c);
        rows << columns.join('\t');
    }
    return rows;
}

}  // namespace quillbox::testing
