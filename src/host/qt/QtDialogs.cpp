#include "host/qt/QtDialogs.h"

#include "host/qtkit/OverridePointer.h"
#include "host/qtkit/RgbValue.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cmath>

namespace quillbox::host {

namespace {

// A name beside the last PDF that no file has: setup chooses the printer, and each PDF is
// named when it is printed, so the dialog has no file of the user's to ask about.
QString UnusedPdfName(const QString& last) {
    const QDir folder = QFileInfo(last).absoluteDir();
    QString name = folder.filePath("QuillBox.pdf");
    for (int n = 2; QFileInfo::exists(name); ++n) name = folder.filePath(QString("QuillBox %1.pdf").arg(n));
    return name;
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// "*.frm" -> "*.FRM *.frm *.Frm": file names on Linux are matched with their case.
QString CaseVariants(const QString& pattern) {
    if (pattern == "*.*") return "*";
    const qsizetype dot = pattern.lastIndexOf('.');
    if (dot < 0) return pattern;
    const QString stem = pattern.left(dot + 1);
    const QString extension = pattern.mid(dot + 1);
    QStringList variants{stem + extension.toUpper(), stem + extension.toLower(),
                         stem + extension.left(1).toUpper() + extension.mid(1).toLower()};
    variants.removeDuplicates();
    return variants.join(' ');
}

// A short text makes a box narrower than its title; a window manager then cuts the title
// to a few letters. Room for the title and the title bar's icon and buttons.
void WidenForTitle(QMessageBox& box) {
    constexpr int kTitleBarExtras = 160;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The family that a font name resolves to ("Arial" -> "Liberation Sans"): the font dialog
// lists only installed families and falls back to its first one for any other name.
QString ResolvedFamily(const std::string& name) { return QFontInfo(QFont(QString::fromStdString(name))).family(); }

}  // namespace

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << CaseVariants(pattern.trimmed());
        filters << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

QString NameFilterFor(const QStringList& filters, const QString& fileName) {
    for (const QString& filter : filters) {
        const QStringList patterns = filter.section('(', -1).chopped(1).split(' ', Qt::SkipEmptyParts);
        if (QDir::match(patterns, fileName)) return filter;
    }
    return filters.value(0);
}

QtDialogs::QtDialogs() : printer_(std::make_unique<QPrinter>()), lastFolder_(QDir::currentPath()) {}

QtDialogs::~QtDialogs() = default;

Answer QtDialogs::ask(const Message& message) {
    const OverridePointer pointer(Qt::ArrowCursor);  // also while the caller is busy
    const bool yesNo = message.buttons == MessageButtons::YesNo;
    QMessageBox box(QtIcon(message.icon), QString::fromStdString(message.title),
                    QString::fromStdString(message.text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_);
    WidenForTitle(box);
    const int button = box.exec();
    if (!yesNo) return Answer::Ok;
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::string> QtDialogs::openFile(const FileDialogRequest& request) {
    const OverridePointer pointer(Qt::ArrowCursor);  // also while the caller is busy
    QFileDialog dialog(parent_, QString::fromStdString(request.title), startFolder(request.folder));
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, request);
}

std::optional<std::string> QtDialogs::saveFile(const FileDialogRequest& request) {
    const OverridePointer pointer(Qt::ArrowCursor);  // also while the caller is busy
    QFileDialog dialog(parent_, QString::fromStdString(request.title), startFolder(request.folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // "*.ICO" as the default extension: the name gets ".ICO" when it is typed without one.
    QString suffix = QString::fromStdString(request.defaultExtension).section(';', 0, 0).trimmed();
    dialog.setDefaultSuffix(suffix.startsWith("*.") ? suffix.mid(2) : suffix);
    return runFileDialog(dialog, request);
}

QString QtDialogs::startFolder(const std::string& asked) const {
    const QString folder = QString::fromStdString(asked);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : lastFolder_;
}

std::optional<std::string> QtDialogs::chooseFolder(const std::string& title, const std::string& startFolder) {
    const OverridePointer pointer(Qt::ArrowCursor);  // also while the caller is busy
    QFileDialog dialog(parent_, QString::fromStdString(title), this->startFolder(startFolder));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

std::optional<std::string> QtDialogs::runFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    const QStringList filters = QtNameFilters(request.filter);
    dialog.setNameFilters(filters);
    const QString preset = QString::fromStdString(request.fileName);
    if (!preset.isEmpty() && !preset.contains('*')) {
        dialog.selectNameFilter(NameFilterFor(filters, QFileInfo(preset).fileName()));
        dialog.selectFile(preset);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

// The printer dialog without its printing choices: printer, paper and orientation (the page
// setup dialog alone refuses printers that only make PDF files, and has no printer choice).
bool QtDialogs::printerSetup(const std::string& title) {
    const OverridePointer pointer(Qt::ArrowCursor);  // also while the caller is busy
    if (printer_->outputFormat() == QPrinter::PdfFormat && QFileInfo::exists(printer_->outputFileName()))
        printer_->setOutputFileName(UnusedPdfName(printer_->outputFileName()));
    QPrintDialog dialog(printer_.get(), parent_);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText("OK");
    return dialog.exec() == QDialog::Accepted;
}

std::optional<FontChoice> QtDialogs::chooseFont(const std::string& title, const FontChoice& current) {
    const OverridePointer pointer(Qt::ArrowCursor);  // also while the caller is busy
    const QString family = ResolvedFamily(current.name);
    QFont preset(family);
    if (current.size > 0) preset.setPointSize(static_cast<int>(current.size));
    preset.setBold(current.bold);
    preset.setItalic(current.italic);
    QFontDialog dialog(preset, parent_);
    dialog.setWindowTitle(QString::fromStdString(title));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    // The family shown for the current name is that name: OK without a change keeps it.
    const std::string name = chosen.family() == family ? current.name : chosen.family().toStdString();
    return FontChoice{name, std::lround(chosen.pointSizeF()), chosen.bold(), chosen.italic()};
}

std::optional<std::int64_t> QtDialogs::chooseColor(const std::string& title, std::int64_t current) {
    const OverridePointer pointer(Qt::ArrowCursor);  // also while the caller is busy
    const QColor chosen = QColorDialog::getColor(ColorOfRgbValue(current), parent_, QString::fromStdString(title));
    if (!chosen.isValid()) return std::nullopt;
    return RgbValueOfColor(chosen);
}

}  // namespace quillbox::host
