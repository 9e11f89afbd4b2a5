/*
 * Paints PDF files through Qt's printer and also draws metafiles as PNG pictures. Both entries
 * first make sure that a GUI application exists; whichever runs first creates it and later calls
 * share it. For a PDF, the opener then builds a document and begins it, and hands it out only if
 * that succeeded.
 */
#include "cli/PdfOutput.h"

#include "base/NameAndVersion.h"
#include "base/Text.h"
#include "host/qtkit/CodeEncoding.h"
#include "host/qtkit/PictureImage.h"
#include "host/qt/QtPrintSurface.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>

namespace quillbox::cli {

namespace {

// Only failures reach standard error: Qt's notes about the session are not the batch's business.
void KeepFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

// Fonts are measured only with a GUI application; the batch front end needs no display.
void EnsureApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    // Installed before the application is built, so that messages from its start are filtered too.
    qInstallMessageHandler(KeepFailures);
    // Must be set before the application is constructed, which picks its platform then; a platform
    // the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "quillbox-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

class QtPdfDocument final : public PdfDocument {
public:
    QtPdfDocument() : printer_(QPrinter::HighResolution) {}

    // Must succeed before surface or failure is called, since surface_ is null until then.
    std::optional<Failure> begin(const std::string& path, const PdfSettings& settings) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QString::fromStdString(path));
        printer_.setPageSize(QPageSize(settings.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
        printer_.setDocName(QString::fromStdString(settings.title));
        printer_.setCreator(QString::fromStdString(NameAndVersion()));
        const host::CodeEncoding encoding(settings.encoding);
        // The name is accepted only if the encoding reports the same one back, letter case aside;
        // otherwise this ends before printing begins.
        if (!text::EqualsIgnoringCase(encoding.name(), settings.encoding))
            return Failure{"Unknown encoding " + settings.encoding};
        host::QtPrintSurface::Started started = host::QtPrintSurface::Begin(printer_, encoding, settings.orientation);
        surface_ = std::move(started.surface);
        return started.failure;
    }
    host::PrintSurface& surface() override { return *surface_; }
    std::optional<Failure> failure() const override { return surface_->failure(); }

private:
    // Declared before surface_ so that it is destroyed after it: the surface was begun on this
    // printer.
    QPrinter printer_;
    std::unique_ptr<host::QtPrintSurface> surface_;
};

}  // namespace

PdfOpener QtPdfOutput() {
    return [](const std::string& path, const PdfSettings& settings) -> std::variant<std::unique_ptr<PdfDocument>, Failure> {
        // Has to precede the document, whose constructor already creates a QPrinter.
        EnsureApplication();
        auto document = std::make_unique<QtPdfDocument>();
        if (std::optional<Failure> failure = document->begin(path, settings)) return *failure;
        return document;
    };
}

}  // namespace quillbox::cli

// The module's entry, looked up by name when a metafile's picture is asked for (see PdfModule.cpp).
extern "C" void QuillboxMetafileDrawer(quillbox::site::MetafileDrawer* draw) {
    *draw = [](std::string_view metafile) {
        quillbox::cli::EnsureApplication();
        return quillbox::host::PictureAsPng(metafile);
    };
}
