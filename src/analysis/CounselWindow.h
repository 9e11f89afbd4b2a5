#pragma once

#include "analysis/CounselRun.h"
#include "reports/ProgressWindow.h"

class QLabel;

namespace quillbox::analysis {

// Form8, "QuillBox CodeCounsel": while one run works, what it does (Label4), its phase
// (Label1) and the percentage of the candidates tested (Label2).
class CounselWindow : public reports::ProgressWindow, public CounselProgress {
    Q_OBJECT
public:
    explicit CounselWindow(QWidget* mainWindow);

    void showActivity(std::string_view text) override;
    void showPhase(std::string_view text) override;
    void showPercentage(std::string_view text) override;
    void yield() override { yieldToHost(); }

private:
    QLabel& activity_;
    QLabel& phase_;
    QLabel& percentage_;
};

}  // namespace quillbox::analysis
