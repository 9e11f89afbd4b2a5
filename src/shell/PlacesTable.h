#pragma once

#include <QTreeWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace quillbox::shell {

// One place a list names: its file, its procedure (or section) and its line in the file.
struct PlaceColumns {
    QString file;
    QString procedure;
    std::int64_t line = 0;  // 0: none shown
    QString note;           // what is there, in a table made with a note column
};

// A list of code places in three columns, "File", "Procedure" and "Line" (and, when a
// heading is given for it, a fourth of notes), that line up whatever the font; a click on a heading sorts by that column (lines as numbers, names
// ignoring case). Each entry keeps its place's number in the list it was given, so the
// order shown never changes which place an entry opens.
class PlacesTable : public QTreeWidget {
    Q_OBJECT
public:
    explicit PlacesTable(QWidget* parent = nullptr, const QString& noteHeading = {});

    // The places in the order given, until a heading is clicked; the first one current.
    void setPlaces(const std::vector<PlaceColumns>& places);
    // The number (in the list given) of a shown entry, or of the current one.
    static std::size_t placeOf(const QTreeWidgetItem& item);
    std::optional<std::size_t> currentPlace() const;
};

}  // namespace quillbox::shell
