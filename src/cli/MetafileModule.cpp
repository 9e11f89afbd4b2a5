#include "site/SitePictures.h"

#include "host/qtkit/PictureImage.h"

#include <QGuiApplication>

#include <cstdio>

namespace quillbox::cli {

namespace {

// Only failures reach standard error: Qt's notes about the session are not the batch's business.
void KeepFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

// Pictures are drawn only with a GUI application; the batch front end needs no display.
void EnsureApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    qInstallMessageHandler(KeepFailures);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quillbox-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

}  // namespace

}  // namespace quillbox::cli

// The module's entry, looked up by name when a metafile's picture is asked for (see MetafileModuleLoader.cpp).
extern "C" void QuillboxMetafileDrawer(quillbox::site::MetafileDrawer* draw) {
    *draw = [](std::string_view metafile) {
        quillbox::cli::EnsureApplication();
        return quillbox::host::PictureAsPng(metafile);
    };
}
