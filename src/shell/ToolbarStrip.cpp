#include "shell/ToolbarStrip.h"

#include "shell/ListNarrowing.h"
#include "shell/PlaceArithmetic.h"
#include "shell/ShellResources.h"
#include "shell/ToolbarList.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <numeric>

namespace quillbox::shell {

namespace {

constexpr int kStripHeight = 420;  // twips
constexpr int kButtonWidth = 24;   // pixels of one picture in the button strip
constexpr int kButtonHeight = 22;

struct ButtonLayout {
    int left;  // twips; every button has top 30, width 360, height 330
    const char* tip;
    int tipWidth;  // twips
};

// By button index: CodeCounsel, Open, CodeLinker, Cut, Copy, Paste.
constexpr std::array<ButtonLayout, ToolbarStrip::kButtons> kLayout = {{
    {1620, "CodeCounsel", 990},
    {60, "Open", 480},
    {1980, "CodeLinker", 990},
    {480, "Cut", 315},
    {840, "Copy", 435},
    {1200, "Paste", 480},
}};
constexpr int kButtonTop = 30;

// A tool button drawn as its picture of the button strip alone (the picture has its own
// raised, pressed and greyed looks), so that screen readers find a named button to press.
class PictureButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawPixmap(0, 0, icon().pixmap(iconSize()));
    }
};

// The button indices from left to right, the order in which they are read out.
std::array<int, ToolbarStrip::kButtons> VisualOrder() {
    std::array<int, ToolbarStrip::kButtons> order;
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [](int a, int b) { return kLayout[a].left < kLayout[b].left; });
    return order;
}

QRect TwipsRect(int left, int top, int width, int height) {
    return {PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height)};
}

const QRect kLabel2Place = TwipsRect(2400, 90, 735, 255);
const QRect kLabel1Place = TwipsRect(5640, 90, 495, 255);

QLabel* ListLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Keeps the label's place when its text fits there, else ends the label at its list's edge.
void FitLabel(QLabel& label, const QRect& place, const QWidget& list) {
    const int needed = label.fontMetrics().boundingRect(label.text()).width() + 1;
    const int room = list.x() - place.x();
    if (needed <= room) {
        label.setGeometry(place);
        return;
    }
    label.setGeometry(list.x() - needed, place.y(), needed, place.height());
}

// The keys that take a list, also named in its tool tip.
const QKeySequence kObjectListKey("Ctrl+Shift+O");
const QKeySequence kProcListKey("Ctrl+Shift+P");

QString KeyedTip(const QString& label, const QKeySequence& key) {
    return label + " (" + key.toString(QKeySequence::NativeText) + ")";
}

QComboBox* List(QWidget* parent, const char* name, int left) {
    auto* list = new ToolbarList(parent);
    list->setObjectName(name);
    const QRect place = TwipsRect(left, 30, 2535, 0);
    list->setGeometry(place.x(), place.y(), place.width(), list->sizeHint().height());
    new ListNarrowing(*list);
    return list;
}

}  // namespace

ToolbarStrip::ToolbarStrip(std::function<bool()> showToolTips, QWidget* parent)
    : QWidget(parent), showToolTips_(std::move(showToolTips)), pictures_(ToolbarPictures()) {
    setObjectName("picToolbar");
    setFixedHeight(PixelsFromTwips(kStripHeight));
    setMouseTracking(true);
    for (int i : VisualOrder()) {
        auto* button = new PictureButton(this);
        button->setObjectName(QString("picButton_%1").arg(i));
        button->setAccessibleName(kLayout[i].tip);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(kButtonWidth, kButtonHeight));
        button->setGeometry(TwipsRect(kLayout[i].left, kButtonTop, 360, 330));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        // A screen reader's press: the button pressed and released at once.
        connect(button, &QToolButton::clicked, this, [this, i] {
            emit buttonPressed(static_cast<Button>(i));
            emit buttonReleased(static_cast<Button>(i));
        });
        buttons_[i] = button;
        drawButton(i, Normal);
    }
    label2_ = ListLabel(this, "Label2");
    combo2_ = List(this, "Combo2", 3060);
    label1_ = ListLabel(this, "Label1");
    combo1_ = List(this, "Combo1", 6120);
    setListLabels("Proc:", "Object:");
    label1_->setBuddy(combo1_);  // a screen reader names each list by its label
    label2_->setBuddy(combo2_);
    label1_->installEventFilter(this);
    label2_->installEventFilter(this);
    addListKey(*combo2_, "mnuObjectList", kObjectListKey);
    addListKey(*combo1_, "mnuProcList", kProcListKey);

    tooltip_ = new QLabel(this);
    tooltip_->setObjectName("txtTooltip");
    tooltip_->setStyleSheet("background-color: #FFFF00; color: black; border: 1px solid black; font-size: 8pt;");
    tooltip_->setAlignment(Qt::AlignCenter);
    tooltip_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &ToolbarStrip::showTooltip);
}

void ToolbarStrip::addListKey(QComboBox& list, const char* name, const QKeySequence& key) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, &list, [&list] {
        list.setFocus(Qt::ShortcutFocusReason);
        if (list.isEnabled() && list.count() > 0) list.showPopup();
    });
    addAction(action);
}

void ToolbarStrip::setListLabels(const QString& proc, const QString& object) {
    label1_->setText(proc);
    label2_->setText(object);
    // Named by their labels also once an entry is chosen (a list's own name is its entry).
    combo1_->setAccessibleName(proc);
    combo2_->setAccessibleName(object);
    combo1_->setToolTip(KeyedTip(proc, kProcListKey));
    combo2_->setToolTip(KeyedTip(object, kObjectListKey));
    FitLabel(*label1_, kLabel1Place, *combo1_);
    FitLabel(*label2_, kLabel2Place, *combo2_);
}

void ToolbarStrip::drawButton(int index, PictureRow row) {
    buttons_[index]->setIcon(pictures_.copy(index * kButtonWidth, row * kButtonHeight, kButtonWidth, kButtonHeight));
}

void ToolbarStrip::setButtonsEnabled(std::initializer_list<Button> buttons, bool enabled) {
    for (Button button : buttons) {
        states_[button] = enabled ? 0 : 1;
        buttons_[button]->setEnabled(enabled);
        drawButton(button, enabled ? Normal : Disabled);
    }
}

bool ToolbarStrip::isButtonEnabled(Button button) const { return states_[button] != 1; }

int ToolbarStrip::buttonAt(const QObject* object) const {
    for (int i = 0; i < kButtons; ++i)
        if (buttons_[i] == object) return i;
    return -1;
}

bool ToolbarStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label1_ || watched == label2_) {
        if (event->type() != QEvent::MouseButtonPress) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) emit menuRequested(mouse->globalPosition().toPoint());
        return false;
    }
    const int index = buttonAt(watched);
    if (index < 0) return false;
    const auto button = static_cast<Button>(index);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const Qt::MouseButton pressed = static_cast<const QMouseEvent*>(event)->button();
        if (pressed != Qt::LeftButton && pressed != Qt::RightButton) return true;
        if (!isButtonEnabled(button)) return true;
        drawButton(index, Pressed);
        emit buttonPressed(button);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!isButtonEnabled(button)) return true;
        drawButton(index, Normal);
        emit buttonReleased(button);
        return true;
    case QEvent::MouseMove:
        tooltipButton_ = index;
        if (!timer_->isActive()) timer_->start();
        return true;
    default:
        return false;
    }
}

void ToolbarStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit menuRequested(event->globalPosition().toPoint());
}

void ToolbarStrip::mouseMoveEvent(QMouseEvent*) { hideTooltip(); }

void ToolbarStrip::hideTooltip() {
    tooltip_->hide();
    timer_->stop();
}

void ToolbarStrip::showTooltip() {
    if (!showToolTips_()) return;
    const ButtonLayout& layout = kLayout[tooltipButton_];
    tooltip_->setText(layout.tip);
    // The width in twips fits the text in the font it was made for; a wider font widens it.
    QRect place = TwipsRect(layout.left + 200, 2 * kButtonTop, layout.tipWidth, 285);
    place.setWidth(std::max(place.width(), tooltip_->sizeHint().width()));
    tooltip_->setGeometry(place);
    tooltip_->raise();
    tooltip_->show();
}

}  // namespace quillbox::shell
