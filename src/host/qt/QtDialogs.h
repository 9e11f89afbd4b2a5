#pragma once

#include "host/Dialogs.h"

#include <QPointer>
#include <QString>

#include <memory>

class QFileDialog;
class QPrinter;
class QWidget;

namespace quillbox::host {

// Qt message boxes and dialogs over the given parent window.
class QtDialogs final : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;

    void setParentWindow(QWidget* parent) { parent_ = parent; }
    // The printer that the printer setup dialog configures.
    QPrinter& printer() { return *printer_; }

    Answer ask(const Message& message) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) override;
    bool printerSetup(const std::string& title) override;
    std::optional<FontChoice> chooseFont(const std::string& title, const FontChoice& current) override;
    std::optional<std::int64_t> chooseColor(const std::string& title, std::int64_t current) override;

private:
    // Filters, preset name, the dialog itself; the folder chosen in is where the next one starts.
    std::optional<std::string> runFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
    // The folder asked for when it is there, else the last one used.
    QString startFolder(const std::string& asked) const;

    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> printer_;
    QString lastFolder_;
};

// "Forms(*.FRM)|*.FRM|All file formats (*.*)|*.*" as Qt name filters, each pattern in
// upper, lower and capitalised letter case ("*.*" becomes "*").
QStringList QtNameFilters(const std::string& filter);

// The first of the name filters whose patterns match a file name (ignoring case), so
// that the type shown fits the name offered; the first filter when none does.
QString NameFilterFor(const QStringList& filters, const QString& fileName);

}  // namespace quillbox::host
