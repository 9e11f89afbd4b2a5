#include "app/BuildTools.h"
#include "base/NameAndVersion.h"
#include "host/local/LocalFileSystem.h"
#include "host/qt/QtClipboard.h"
#include "host/qt/QtDialogs.h"
#include "host/qt/QtProgramFolders.h"
#include "host/qt/QtSettingsStore.h"
#include "project/Project.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

using namespace quillbox;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(QString::fromStdString(NameAndVersion()).section(' ', 1));
    QGuiApplication::setDesktopFileName("org.quillbox.QuillBox");

    QCommandLineParser parser;
    parser.setApplicationDescription("Browse the code of Visual Basic projects.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("path", "A project (.MAK, .VBP), source or .FRX file to open at start.", "[path]");
    parser.process(app);

    project::Project project;
    host::LocalFileSystem files;
    host::QtSettingsStore settings(host::QtSettingsStore::defaultPath());
    host::QtDialogs dialogs;
    host::QtClipboard clipboard;
    host::QtProgramFolders folders;
    shell::HelpWindow help;
    const shell::Services services{files, settings, dialogs, help, clipboard, folders};
    shell::MainWindow window(project, services);
    app::Printing printing{{dialogs.printer(), dialogs}, {}};
    app::BuildTools(window, project, services, printing);
    dialogs.setParentWindow(&window);
    help.setOwnerWindow(&window);
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.openChosenPath(QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath().toStdString());
    return QApplication::exec();
}
