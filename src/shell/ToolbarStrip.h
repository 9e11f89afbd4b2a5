#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>

class QComboBox;
class QKeySequence;
class QLabel;
class QTimer;
class QToolButton;

namespace quillbox::shell {

// The strip along the top of the main window's client area: six picture tool buttons, the
// "Object:" and "Proc:" lists with their labels, and a tooltip shown by a 500 ms timer.
class ToolbarStrip : public QWidget {
    Q_OBJECT
public:
    // Button indices; they are also the columns of the button strip picture.
    enum Button { CodeCounsel = 0, Open = 1, CodeLinker = 2, Cut = 3, Copy = 4, Paste = 5 };
    static constexpr int kButtons = 6;

    // showToolTips tells, at each timer tick, whether the option "Show tooltips" is on.
    ToolbarStrip(std::function<bool()> showToolTips, QWidget* parent = nullptr);

    QComboBox& procList() const { return *combo1_; }
    QComboBox& objectList() const { return *combo2_; }
    // Labels the lists; a label wider than its place grows to the left, up to its list.
    void setListLabels(const QString& proc, const QString& object);
    QLabel& tooltip() const { return *tooltip_; }

    void setButtonsEnabled(std::initializer_list<Button> buttons, bool enabled);
    bool isButtonEnabled(Button button) const;
    // Hides the tooltip and stops its timer.
    void hideTooltip();

signals:
    void buttonPressed(Button button);
    void buttonReleased(Button button);
    // The right mouse button went down on the strip's background or on a list label.
    void menuRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum PictureRow { Normal = 0, Pressed = 1, Disabled = 2 };

    // A key, anywhere in the window, that takes the focus to the list and opens it.
    void addListKey(QComboBox& list, const char* name, const QKeySequence& key);
    void drawButton(int index, PictureRow row);
    void showTooltip();
    int buttonAt(const QObject* object) const;

    std::function<bool()> showToolTips_;
    QPixmap pictures_;
    std::array<QToolButton*, kButtons> buttons_{};
    std::array<int, kButtons + 1> states_{};  // 1 means disabled; slot 6 is spare
    QLabel* label1_;
    QLabel* label2_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    QLabel* tooltip_;
    QTimer* timer_;
    int tooltipButton_ = 0;
};

}  // namespace quillbox::shell
