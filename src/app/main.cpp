#include "app/BuildTools.h"
#include "host/qt/QtBrowser.h"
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

#include <cstdio>
#include <optional>

using namespace quillbox;

namespace {

bool Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, bytes.size(), stream) == static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stream) == 0;
}

// Answers --help and --version before any window exists, so that they need no display:
// the exit code when the program ends here. Qt's own options (-platform ...) and wrong
// ones are left to the application's parse.
std::optional<int> ReadOptions(QCommandLineParser& parser, int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    parser.setApplicationDescription("Browse the code of Visual Basic projects.");
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("path", "A project (.MAK, .VBP), source or .FRX file to open at start.", "[path]");
    if (!parser.parse(arguments) || (!parser.isSet(help) && !parser.isSet(version))) return std::nullopt;
    QString usage = parser.helpText();
    usage.replace("<executable_name>", QFileInfo(arguments.constFirst()).fileName());
    const QString text = parser.isSet(help) ? usage : QString::fromStdString(NameAndVersion()) + "\n";
    if (Print(stdout, text)) return 0;
    Print(stderr, "quillbox: standard output could not be written\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(kProgramTitle);
    QCoreApplication::setApplicationVersion(QString::fromStdString(NameAndVersion()).section(' ', 1));
    QCommandLineParser parser;
    if (const std::optional<int> exitCode = ReadOptions(parser, argc, argv)) return *exitCode;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("org.quillbox.QuillBox");
    parser.process(app);

    project::Project project;
    host::LocalFileSystem files;
    host::QtSettingsStore settings(host::QtSettingsStore::defaultPath());
    host::QtDialogs dialogs;
    host::QtClipboard clipboard;
    host::QtProgramFolders folders;
    shell::HelpWindow help;
    host::QtBrowser browser;
    const shell::Services services{files, settings, dialogs, help, clipboard, folders, browser};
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
