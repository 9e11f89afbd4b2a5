/*
 * Gives the toolbar's lists their own accessibility interface, through a factory that the first
 * list constructed registers with Qt. The interface reports the chosen entry as the value and
 * leaves the name to Qt's widget interface.
 */
#include "shell/ToolbarList.h"

#include <QAccessibleWidget>

namespace quillbox::shell {

namespace {

class ToolbarListAccessible final : public QAccessibleWidget {
public:
    explicit ToolbarListAccessible(ToolbarList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? list().currentText() : QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction()) list().showPopup();
    }

private:
    ToolbarList& list() const { return *static_cast<ToolbarList*>(widget()); }
};

QAccessibleInterface* ToolbarListInterface(const QString& className, QObject* object) {
    // Qt asks the factory about other classes too; null leaves those to their own interfaces.
    if (className != QLatin1String(ToolbarList::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new ToolbarListAccessible(static_cast<ToolbarList*>(object));
}

}  // namespace

ToolbarList::ToolbarList(QWidget* parent) : QComboBox(parent) {
    // A static initializer runs once per program, so further lists add no second factory.
    static const bool installed = (QAccessible::installFactory(ToolbarListInterface), true);
    Q_UNUSED(installed);
}

}  // namespace quillbox::shell
