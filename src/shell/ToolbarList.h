#pragma once

#include <QComboBox>

namespace quillbox::shell {

// One of the toolbar's two lists. A screen reader finds it named by its accessible name
// (its label's text) and valued by its entry: Qt's own interface for a list names it by
// its entry on Linux, so that the label's name is lost once an entry is chosen.
class ToolbarList : public QComboBox {
    Q_OBJECT
public:
    explicit ToolbarList(QWidget* parent = nullptr);
};

}  // namespace quillbox::shell
