// The desktop program's side of opening a large project: the main window with a source
// window per file, offscreen, until the window is painted; and ending the program.
#include "GeneratedProject.h"

#include "app/BuildTools.h"

#include "project/Project.h"
#include "shell/MainWindow.h"
#include "shell/SourceWindow.h"
#include "shell/SourceWindows.h"
#include "support/FakeServices.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QApplication>
#include <QMdiArea>
#include <QTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace quillbox;

// A project the size of a large real one: 175 files, about 81,000 lines.
const bench::GeneratedProjectShape kLargeProject{175, 463, 20};

// A main window on test services, shown.
struct Desktop : testing::FakeServices {
    Desktop() : window(std::make_unique<shell::MainWindow>(project, services())) {
        window->show();
        QApplication::processEvents();
    }
    // Opens the project and lets the event loop run once: the main window paints.
    void open(const std::string& path) {
        window->loadFile(path);
        QApplication::processEvents();
    }
    // Runs the event loop until every file window is made.
    void makeAllWindows() {
        while (window->mdiArea().subWindowList().size() < window->sourceWindows().count())
            QApplication::processEvents();
    }

    project::Project project;
    std::unique_ptr<shell::MainWindow> window;
};

void EndOutsideTheTiming(benchmark::State& state, Desktop& desktop) {
    state.PauseTiming();
    desktop.window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
}

// From "&Open..." to the main window painted, with the first file windows.
void BM_OpenLargeProjectUntilPainted(benchmark::State& state) {
    const std::string& vbp = bench::GeneratedProjectOnce(kLargeProject);
    for (auto _ : state) {
        state.PauseTiming();
        Desktop desktop;
        state.ResumeTiming();
        desktop.open(vbp);
        state.PauseTiming();
        desktop.makeAllWindows();
        state.ResumeTiming();
        EndOutsideTheTiming(state, desktop);
    }
}
BENCHMARK(BM_OpenLargeProjectUntilPainted)->Unit(benchmark::kMillisecond)->Iterations(5);

// Notes the first paint of a widget.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// What a user waits for: from the program's start (the main window and every tool built)
// to the active window's code painted, the project opened as a start path.
void BM_StartUntilTheFirstCodeIsPainted(benchmark::State& state) {
    const std::string& vbp = bench::GeneratedProjectOnce(kLargeProject);
    for (auto _ : state) {
        testing::FakeServices services;
        project::Project project;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        app::Printing printing{{printer, services.dialogs}, {}};
        auto window = std::make_unique<shell::MainWindow>(project, services.services());
        app::BuildTools(*window, project, services.services(), printing);
        window->show();
        window->open(vbp);
        PaintSeen paint;
        QWidget* pane = window->sourceWindows().active()->text().viewport();
        pane->installEventFilter(&paint);
        pane->update();
        while (!paint.seen) QApplication::processEvents();
        state.PauseTiming();
        pane->removeEventFilter(&paint);
        window->sourceWindows().windows();  // makes the windows still to come
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUntilTheFirstCodeIsPainted)->Unit(benchmark::kMillisecond)->Iterations(5);

// From "&Open..." to every file window made and cascaded.
void BM_OpenLargeProjectUntilEveryWindowIsMade(benchmark::State& state) {
    const std::string& vbp = bench::GeneratedProjectOnce(kLargeProject);
    for (auto _ : state) {
        state.PauseTiming();
        Desktop desktop;
        state.ResumeTiming();
        desktop.open(vbp);
        desktop.makeAllWindows();
        EndOutsideTheTiming(state, desktop);
    }
}
BENCHMARK(BM_OpenLargeProjectUntilEveryWindowIsMade)->Unit(benchmark::kMillisecond)->Iterations(5);

// "E&xit" with the project open: the event loop ends and every window goes.
void BM_ExitWithLargeProjectOpen(benchmark::State& state) {
    const std::string& vbp = bench::GeneratedProjectOnce(kLargeProject);
    for (auto _ : state) {
        state.PauseTiming();
        Desktop desktop;
        desktop.open(vbp);
        desktop.makeAllWindows();
        QAction* exit = desktop.window->findChild<QAction*>("MenuAfsluiten");
        state.ResumeTiming();
        QTimer::singleShot(0, exit, &QAction::trigger);
        QApplication::exec();
        desktop.window.reset();
    }
}
BENCHMARK(BM_ExitWithLargeProjectOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
