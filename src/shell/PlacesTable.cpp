#include "shell/PlacesTable.h"

#include <QHeaderView>

namespace quillbox::shell {
namespace {

constexpr int kPlaceOfItem = Qt::UserRole;
constexpr int kLineColumn = 2;

// Sorts lines by their number and names as a reader would, ignoring letter case.
class PlaceItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == kLineColumn) return data(column, Qt::UserRole).toLongLong() < other.data(column, Qt::UserRole).toLongLong();
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

}  // namespace

PlacesTable::PlacesTable(QWidget* parent, const QString& noteHeading) : QTreeWidget(parent) {
    QStringList headings{"File", "Procedure", "Line"};
    if (!noteHeading.isEmpty()) headings << noteHeading;
    setColumnCount(static_cast<int>(headings.size()));
    setHeaderLabels(headings);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(-1, Qt::AscendingOrder);  // the order given until a heading is clicked
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortItems(column, header()->sortIndicatorOrder()); });
}

void PlacesTable::setPlaces(const std::vector<PlaceColumns>& places) {
    clear();
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const PlaceColumns& place = places[i];
        auto* item = new PlaceItem(
            QStringList{place.file, place.procedure, place.line > 0 ? QString::number(place.line) : QString(), place.note}
                .mid(0, columnCount()));
        item->setData(0, kPlaceOfItem, QVariant::fromValue<qulonglong>(i));
        item->setData(kLineColumn, Qt::UserRole, QVariant::fromValue<qlonglong>(place.line));
        item->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    addTopLevelItems(items);
    for (int column = 0; column < columnCount(); ++column) resizeColumnToContents(column);
    if (!items.isEmpty()) setCurrentItem(items.front());
}

std::size_t PlacesTable::placeOf(const QTreeWidgetItem& item) {
    return static_cast<std::size_t>(item.data(0, kPlaceOfItem).toULongLong());
}

std::optional<std::size_t> PlacesTable::currentPlace() const {
    const QTreeWidgetItem* item = currentItem();
    if (!item) return std::nullopt;
    return placeOf(*item);
}

}  // namespace quillbox::shell
