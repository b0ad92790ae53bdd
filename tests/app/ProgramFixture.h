// SPDX-License-Identifier: MIT
// Runs the real program headless: the application starts as it does from the
// command line, and tests send commands by id along the menu's path.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "ModalHook.h"
#include "Resources.h"
#include "WndImpl.h"
#include "ZelApp.h"
#include "ZelView.h"

// The trail a person draws, in the window's own colours.
inline bool IsTrailColour(QRgb c) {
    return (c & 0xFFFFFF) ==
           (qRgb(GetRValue(kTrailColour), GetGValue(kTrailColour), GetBValue(kTrailColour)) &
            0xFFFFFF);
}

// The tests' one way into the view, for faults no person can cause: a maze
// changed under the view, an animation step out of its range.
struct CZelViewProbe {
    static CMaze& Maze(CZelView& view) { return view.m_maze; }
    static void SetSolveStep(CZelView& view, int step) { view.m_solveStep = step; }
    static const CDC* MemoryDC(const CZelView& view) { return view.m_pMemDC; }
};

// Whether a window has a timer of this id running.
inline bool TimerSet(const CWnd* wnd, UINT id) {
    return wnd->GetImpl()->timers.idToQt.count(id) == 1;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings go to a folder of the test run's own, emptied for each
        // test: every test starts from the program's defaults, and the user's
        // own settings are never touched.
        static QTemporaryDir s_config;
        qputenv("XDG_CONFIG_HOME", s_config.path().toUtf8());
        for (const QString& entry :
             QDir(s_config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
            QDir(s_config.filePath(entry)).removeRecursively();
            QFile::remove(s_config.filePath(entry));
        }
        ASSERT_TRUE(Start({}));
    }

    void TearDown() override {
        theApp.Shutdown();
        AfxSetModalHook(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program with these arguments; false when start-up fails.
    // The window is then sized for the tests, unless asked to stay as made.
    bool Start(const std::vector<std::string>& args, bool sizeForTests = true) {
        theApp.Shutdown();
        m_args = {"quenmar"};
        m_args.insert(m_args.end(), args.begin(), args.end());
        m_argv.clear();
        for (std::string& a : m_args) {
            m_argv.push_back(a.data());
        }
        m_argv.push_back(nullptr);
        AfxWinInit(static_cast<int>(m_args.size()), m_argv.data(), QuenmarResources());
        if (!theApp.InitInstance()) {
            return false;
        }
        if (sizeForTests) {
            SetClientSize(700, 500);
        } else {
            Window()->show();
            QCoreApplication::processEvents();
        }
        return true;
    }

    CMainFrame* Frame() const { return static_cast<CMainFrame*>(theApp.m_pMainWnd); }
    CZelView* View() const { return static_cast<CZelView*>(Frame()->GetActiveView()); }
    QMainWindow* Window() const {
        return static_cast<QMainWindow*>(Frame()->GetImpl()->widget.data());
    }
    QWidget* ViewWidget() const { return View()->GetImpl()->widget; }
    // Presses the key a person presses to go from route cell i to the next:
    // toward it; outward, Up where the cell has one outer neighbour, and
    // Shift with the side key where it has two.
    void KeyAlongRoute(int i) {
        const CMaze& maze = View()->GetMaze();
        const PathStep& here = maze.m_path[i];
        const bool twoOuter = maze.m_span[here.ring + 1] != maze.m_span[here.ring];
        Qt::Key key = Qt::Key_Up;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        switch (here.exitDir) {
            case DIR_CW:
                key = Qt::Key_Right;
                break;
            case DIR_CCW:
                key = Qt::Key_Left;
                break;
            case DIR_IN:
                key = Qt::Key_Down;
                break;
            default:
                if (twoOuter) {
                    key = here.exitDir == DIR_OUT_CW ? Qt::Key_Right : Qt::Key_Left;
                    mods = Qt::ShiftModifier;
                }
        }
        QTest::keyClick(ViewWidget(), key, mods);
    }
    // The last thing the view said to a screen reader.
    std::string LastSaid() const {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(ViewWidget());
        return view && view->childCount() == 1
                   ? view->child(0)->text(QAccessible::Name).toStdString()
                   : std::string();
    }

    void Command(UINT id) { Frame()->OnCommand(id); }
    // A timer tick as the window gets it: the view's handler, then the
    // framework's update of the bars and the view's accessible text.
    void Tick() {
        View()->OnTimer(1);
        AfxIdleUpdate();
    }
    // As many ticks as the route has steps: it is then wholly shown or hidden.
    void TickThroughRoute() {
        for (int i = 0; i < View()->GetMaze().m_nPathLen; i++) {
            Tick();
        }
    }
    // The window's picture as it stands, and after a paint, as the window
    // system asks for one.
    QImage Surface() const { return View()->GetImpl()->surface.copy(); }
    QImage Paint() {
        ViewWidget()->repaint();
        return Surface();
    }
    void SetClientSize(int cx, int cy) {
        QWidget* view = ViewWidget();
        Window()->show();
        for (int i = 0; i < 3 && view->size() != QSize(cx, cy); i++) {
            Window()->resize(Window()->size() + QSize(cx, cy) - view->size());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(view->size(), QSize(cx, cy));
    }

private:
    std::vector<std::string> m_args;
    std::vector<char*> m_argv;
};
