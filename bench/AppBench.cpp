// SPDX-License-Identifier: MIT
// The program's own timings, headless: start-up, commands, painting, the
// animation tick, saving and printing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QWidget>

#include "MainFrm.h"
#include "ModalHook.h"
#include "Print.h"
#include "RecordingDC.h"
#include "Resources.h"
#include "WndImpl.h"
#include "ZelApp.h"
#include "ZelView.h"
#include "resource.h"

namespace {

// Times the program's work on its real main window and view, painted offscreen. Each benchmark
// starts the program, brings it to the state it needs, times its loop and shuts the program down;
// the start-up one does this within the loop, with the clock stopped for the shutdown. All share
// theApp, so a run must shut down before the next starts.
char g_name[] = "quenmar";
char* g_argv[] = {g_name, nullptr};

CZelView* View() {
    return static_cast<CZelView*>(theApp.m_pMainWnd->GetActiveView());
}
QWidget* ViewWidget() {
    return View()->GetImpl()->widget;
}

// Events are processed so the new size reaches the view; repaint then paints at once instead of
// queueing, so the frame is done on return.
void StartProgram(int cx, int cy) {
    theApp.InitInstance();
    theApp.m_pMainWnd->GetImpl()->widget->resize(cx, cy);
    QCoreApplication::processEvents();
    ViewWidget()->repaint();
}

// Calls the timer's handler itself, m_nPathLen times, so the solution is drawn without waiting for
// real ticks.
void SolveAndShow() {
    theApp.m_pMainWnd->OnCommand(ID_MAZE_SOLVE);
    for (int i = 0; i < View()->GetMaze().m_nPathLen; i++) {
        View()->OnTimer(1);
    }
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        StartProgram(800, 600);
        state.PauseTiming();
        theApp.Shutdown();
        // Objects given to deleteLater wait for an event loop, and none runs here; sending their
        // events now frees them off the clock.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SizeCommandWithRepaint(benchmark::State& state) {
    StartProgram(800, 600);
    for (auto _ : state) {
        theApp.m_pMainWnd->OnCommand(ID_GENERATE_SIZE9);
        ViewWidget()->repaint();
    }
    theApp.Shutdown();
}
BENCHMARK(BM_SizeCommandWithRepaint)->Unit(benchmark::kMillisecond);

void BM_FullPaintSolvedSize9At1080p(benchmark::State& state) {
    StartProgram(1920, 1080);
    theApp.m_pMainWnd->OnCommand(ID_GENERATE_SIZE9);
    SolveAndShow();
    for (auto _ : state) {
        View()->Invalidate(TRUE);
        ViewWidget()->repaint();
    }
    // 1920 is the window's width; the counter tells how wide the view inside it was.
    state.counters["client_w"] = ViewWidget()->width();
    theApp.Shutdown();
}
BENCHMARK(BM_FullPaintSolvedSize9At1080p)->Unit(benchmark::kMillisecond);

void BM_AnimationTick(benchmark::State& state) {
    StartProgram(1920, 1080);
    theApp.m_pMainWnd->OnCommand(ID_GENERATE_SIZE9);
    theApp.m_pMainWnd->OnCommand(ID_MAZE_SOLVE);
    for (auto _ : state) {
        state.PauseTiming();
        // At rest, shown or hidden, the command goes out again with the clock stopped, so its cost
        // is not counted as a tick.
        if (View()->GetSolveState() == SolveState::Shown ||
            View()->GetSolveState() == SolveState::Hidden) {
            theApp.m_pMainWnd->OnCommand(ID_MAZE_SOLVE);
        }
        state.ResumeTiming();
        View()->OnTimer(1);
    }
    theApp.Shutdown();
}
BENCHMARK(BM_AnimationTick)->Unit(benchmark::kMicrosecond);

// A tick of the window's timer as it comes when nothing is left to draw: a
// solved size 9 maze at rest.
void BM_TimerTickAtRest(benchmark::State& state) {
    StartProgram(1920, 1080);
    theApp.m_pMainWnd->OnCommand(ID_GENERATE_SIZE9);
    SolveAndShow();
    CWnd::Impl* impl = View()->GetImpl();
    // Carries the Qt id kept for the view's timer 1, so the event takes a real tick's path without
    // waiting for one.
    QTimerEvent tick(impl->timers.idToQt.at(1));
    for (auto _ : state) {
        QCoreApplication::sendEvent(&impl->timers, &tick);
    }
    theApp.Shutdown();
}
BENCHMARK(BM_TimerTickAtRest)->Unit(benchmark::kMicrosecond);

void BM_DrawMazeRecorded(benchmark::State& state) {
    StartProgram(800, 600);
    theApp.m_pMainWnd->OnCommand(ID_GENERATE_SIZE9);
    SolveAndShow();
    for (auto _ : state) {
        CRecordingDC dc;
        // Room for 8192 calls up front keeps the list's regrowth out of the timing.
        dc.calls.reserve(8192);
        View()->DrawMaze(&dc, 0, 0);
        benchmark::DoNotOptimize(dc.calls.data());
    }
    theApp.Shutdown();
}
BENCHMARK(BM_DrawMazeRecorded)->Unit(benchmark::kMicrosecond);

void BM_SaveSize9(benchmark::State& state) {
    StartProgram(800, 600);
    theApp.m_pMainWnd->OnCommand(ID_GENERATE_SIZE9);
    SolveAndShow();
    const std::string path = QDir::temp().filePath("quenmar-bench.bmp").toStdString();
    for (auto _ : state) {
        CString error;
        if (!View()->WriteBitmapFile(path.c_str(), error)) {
            state.SkipWithError(error.c_str());
        }
    }
    std::remove(path.c_str());
    theApp.Shutdown();
}
BENCHMARK(BM_SaveSize9)->Unit(benchmark::kMillisecond);

void BM_PrintPageToPdf(benchmark::State& state) {
    StartProgram(800, 600);
    theApp.m_pMainWnd->OnCommand(ID_GENERATE_SIZE9);
    SolveAndShow();
    const QString path = QDir::temp().filePath("quenmar-bench.pdf");
    AfxPrinter().setOutputFormat(QPrinter::PdfFormat);
    AfxPrinter().setOutputFileName(path);
    // Answers each modal request with IDOK, so printing waits for nobody; cleared after the loop,
    // before other benchmarks run.
    AfxSetModalHook([](ModalRequest&) { return IDOK; });
    for (auto _ : state) {
        theApp.m_pMainWnd->OnCommand(ID_FILE_PRINT);
    }
    AfxSetModalHook(nullptr);
    QFile::remove(path);
    theApp.Shutdown();
}
BENCHMARK(BM_PrintPageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same paint with nothing to draw: the erase and showing the picture.
void BM_FullPaintBlankAt1080p(benchmark::State& state) {
    // No maze command is sent, so the gap to BM_FullPaintSolvedSize9At1080p is what drawing the
    // solved maze costs.
    StartProgram(1920, 1080);
    for (auto _ : state) {
        View()->Invalidate(TRUE);
        ViewWidget()->repaint();
    }
    theApp.Shutdown();
}
BENCHMARK(BM_FullPaintBlankAt1080p)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is made, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Gets g_argv, which holds only the program's name; the command line's flags are left for
    // benchmark::Initialize.
    AfxWinInit(1, g_argv, QuenmarResources());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
