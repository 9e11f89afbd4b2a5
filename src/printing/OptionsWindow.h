#pragma once

#include "printing/PrintOptions.h"
#include "shell/Settings.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QStackedWidget;

namespace quillbox::host {
class CodeEncoding;
class SettingsStore;
}

namespace quillbox::printing {

// Form3, "QuillBox configuration": the general options (frm_Options) or the print options
// of the listing (frm_PrintOptions), one frame at a time. Only Apply stores anything;
// "Show tooltips" changes the program's option as soon as it is clicked.
class OptionsWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPrintOptionsMode = 1;
    static constexpr int kGeneralOptionsMode = 10;

    // The options in effect are read from options and changed through apply; stored
    // headers and footers show in the encoding.
    using ApplyOptions = std::function<void(const shell::Options&)>;
    OptionsWindow(const shell::Options& options, ApplyOptions apply, const host::CodeEncoding& encoding,
                  host::SettingsStore& settings, QWidget* mainWindow);

    // Centred over the main window, shows the frame of the mode modally and returns when
    // the window is closed; any other mode hides the window at once.
    void showOptionsWindow(int mode);

    void loadPrintOptions();
    void savePrintOptions();
    void saveGeneralOptions();

private:
    QGroupBox* makeGeneralFrame();
    QGroupBox* makePrintFrame();
    shell::Options shownGeneralOptions() const;
    PrintOptions shownPrintOptions() const;
    void showPrintOptions(const PrintOptions& options);
    void applyGeneralOptions();
    void applyPrintOptions();

    const shell::Options& options_;
    ApplyOptions apply_;
    const host::CodeEncoding& encoding_;
    host::SettingsStore& settings_;
    QWidget* mainWindow_;
    QStackedWidget* frames_;
    QGroupBox* generalFrame_;
    QGroupBox* printFrame_;
    QCheckBox* showToolTips_;
    QCheckBox* keepSingleFiles_;
    QCheckBox* oneWindow_;
    QLineEdit* header_;
    QLineEdit* footer_;
    struct PrintCheck {
        QCheckBox* box;
        CheckValue PrintOptions::*value;
    };
    std::vector<PrintCheck> printChecks_;
};

}  // namespace quillbox::printing
