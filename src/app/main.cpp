/*
 * Starts the program. The command line is read first, and help, version or a wrong option ends the
 * run before a QApplication exists. Otherwise main creates the project and the host services, then
 * the window that uses them, then the commands, and opens the given paths once the window is
 * shown.
 */
#include "app/BuildTools.h"
#include "app/StartPaths.h"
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

// Flushing is part of the test because output is buffered: a full disk, for instance, may show
// only when the buffer is written out.
bool Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, bytes.size(), stream) == static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stream) == 0;
}

// The options that every Qt GUI program takes, which QApplication reads itself.
void AddQtOptions(QCommandLineParser& parser) {
    // These take a value. Declaring it makes the parser consume the next argument, so "-platform
    // offscreen a.mak" leaves only a.mak as a path to open.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                             "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session",
                             "display", "name", "style", "stylesheet"}) {
        QCommandLineOption option(name, "", "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Plain switches: the argument after one of these is still read as a path or option.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Reads the options before any window exists, so that --help, --version and a wrong
// option need no display: the exit code when the program ends here (2 for a wrong option).
std::optional<int> ReadOptions(QCommandLineParser& parser, int argc, char** argv) {
    QStringList arguments;
    // No application object exists yet to supply the arguments, so they are converted from argv
    // here.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    parser.setApplicationDescription("Browse the code of Visual Basic projects.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -platform, as Qt reads it
    const QCommandLineOption help({"h", "help"}, "Displays help on commandline options.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    AddQtOptions(parser);
    parser.addPositionalArgument("path", "Projects (.MAK, .VBP), sources or .FRX files to open at start, in turn.",
                                 "[path...]");
    // parse only records what it finds, where process would end the program itself; so the message
    // and the exit code are chosen here.
    if (!parser.parse(arguments)) {
        Print(stderr, "quillbox: " + parser.errorText() + "\nTry 'quillbox --help'.\n");
        return 2;
    }
    if (!parser.isSet(help) && !parser.isSet(version)) return std::nullopt;
    QString usage = parser.helpText();
    // helpText writes this placeholder for the program's name while there is no application
    // object.
    usage.replace("<executable_name>", QFileInfo(arguments.constFirst()).fileName());
    // Help wins when both options are given.
    const QString text = parser.isSet(help) ? usage : QString::fromStdString(NameAndVersion()) + "\n";
    if (Print(stdout, text)) return 0;
    Print(stderr, "quillbox: standard output could not be written\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(kProgramTitle);
    // Keeps what follows the first blank: "A B C" would give "B C".
    QCoreApplication::setApplicationVersion(QString::fromStdString(NameAndVersion()).section(' ', 1));
    QCommandLineParser parser;
    if (const std::optional<int> exitCode = ReadOptions(parser, argc, argv)) return *exitCode;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName("org.quillbox.QuillBox");

    // Locals are destroyed in reverse order, so the project and the services declared before the
    // window outlive it.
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
    // The dialogs and the help window had to exist before the main window, which takes them
    // through services, so they learn of it only now.
    dialogs.setParentWindow(&window);
    help.setOwnerWindow(&window);
    window.show();
    // Runs after show, so whatever opening a path brings up finds the main window already shown.
    app::OpenAtStart(window, parser.positionalArguments());
    return QApplication::exec();
}
