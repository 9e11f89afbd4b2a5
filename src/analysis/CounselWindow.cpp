#include "analysis/CounselWindow.h"

#include "analysis/CounselTexts.h"

#include <QLabel>

namespace quillbox::analysis {

namespace {

// A run changes these labels a few dozen times, each at the start of a stretch of work
// that may not yield: they are painted at once.
void ShowNow(QLabel& label, std::string_view text) {
    label.setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    label.repaint();
}

}  // namespace

CounselWindow::CounselWindow(QWidget* mainWindow)
    : ProgressWindow(mainWindow, counsel::kWindowName, counsel::kWindowCaption),
      activity_(addLabel(counsel::kActivityLabel)),
      phase_(addLabel(counsel::kPhaseLabel)),
      percentage_(addLabel(counsel::kPercentageLabel)) {
    QFont bold = activity_.font();
    bold.setBold(true);
    activity_.setFont(bold);
    QFont large = percentage_.font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    percentage_.setFont(large);
}

void CounselWindow::showActivity(std::string_view text) { ShowNow(activity_, text); }
void CounselWindow::showPhase(std::string_view text) { ShowNow(phase_, text); }
void CounselWindow::showPercentage(std::string_view text) { ShowNow(percentage_, text); }

}  // namespace quillbox::analysis
