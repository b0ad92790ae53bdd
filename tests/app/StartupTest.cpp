// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <cstring>

#include "ProgramFixture.h"
#include "QuenmarVersion.h"
#include "resource.h"

namespace {

// Finds the first action whose data holds this command id, or returns null. Separators are skipped
// because data that was not set reads as 0, which is no command to match.
QAction* FindAction(const QList<QAction*>& actions, UINT id) {
    for (QAction* a : actions) {
        if (!a->isSeparator() && a->data().toUInt() == id) {
            return a;
        }
    }
    return nullptr;
}

// Takes the first toolbar found under the window; there must be one, as the pointer is used
// unchecked.
QList<QAction*> ToolBarActions(QMainWindow* window) {
    return window->findChild<QToolBar*>()->actions();
}

TEST_F(ProgramTest, StartsAsABlankWindowWithItsMenusBarsAndTimer) {
    EXPECT_EQ(Frame()->GetWindowText(), "Quenmar " QUENMAR_VERSION);

    // An empty string stands for a separator, whose text and shortcut are both empty. The text
    // after a tab may be part of the item's own text or its shortcut; the loop below joins the two
    // forms into one.
    const std::vector<std::pair<std::string, std::vector<std::string>>> menus = {
        {"&File",
         {"&Save\tCtrl+S", "", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "",
          "E&xit", "", "&Export...\tCtrl+E", "&Worksheet..."}},
        {"&View", {"&Toolbar", "&Status Bar", "", "&High Contrast Colours"}},
        {"&Generate",
         {"size &1 maze\t1", "size &2 maze\t2", "size &3 maze\t3", "size &4 maze\t4",
          "size &5 maze\t5", "size &6 maze\t6", "size &7 maze\t7", "size &8 maze\t8",
          "size &9 maze\t9", "", "Maze by &number...", "&Previous maze", "Ne&xt maze", "",
          "Classic &style", "&Long corridors", "Many &branches", "&Uniform", "With l&oops"}},
        {"&Maze", {"&Clear", "&Solve", "", "&Undo\tCtrl+Z", "&Redo\tCtrl+Y"}},
        {"&Help",
         {"&Instructions...\tF1", "&Terms of use...", "&Web Page...", "&About Quenmar...", "",
          "&Keyboard and Play..."}},
    };
    const QList<QAction*> popups = Window()->menuBar()->actions();
    // Must stop the test on a mismatch, since the loop indexes both lists with the same counter.
    // The item count below is asserted for the same reason.
    ASSERT_EQ(popups.size(), static_cast<int>(menus.size()));
    for (size_t p = 0; p < menus.size(); p++) {
        EXPECT_EQ(popups[p]->text().toStdString(), menus[p].first);
        const QList<QAction*> items = popups[p]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<int>(menus[p].second.size()));
        for (int i = 0; i < items.size(); i++) {
            // As shown: the text, and the item's own shortcut after a tab.
            const QString keys = items[i]->shortcut().toString(QKeySequence::NativeText);
            const QString shown =
                keys.isEmpty() ? items[i]->text() : items[i]->text() + '\t' + keys;
            EXPECT_EQ(shown.toStdString(), menus[p].second[i]);
            // This holds even for Toolbar and Status Bar, although UpdateCommandUI reports both as
            // checked from the start. The test opens no menu before it looks at the actions.
            EXPECT_FALSE(items[i]->isChecked());
        }
    }

    // A 0 stands for a separator. With the three separators the list has 16 entries: Clear, nine
    // sizes, Solve, Print and About make 13.
    const UINT toolbar[] = {ID_BUTTON_CLEAR, 0,
                            ID_BUTTON_SIZE1, ID_BUTTON_SIZE2,
                            ID_BUTTON_SIZE3, ID_BUTTON_SIZE4,
                            ID_BUTTON_SIZE5, ID_BUTTON_SIZE6,
                            ID_BUTTON_SIZE7, ID_BUTTON_SIZE8,
                            ID_BUTTON_SIZE9, 0,
                            ID_BUTTON_SOLVE, 0,
                            ID_FILE_PRINT,   ID_APP_ABOUT};
    const QList<QAction*> buttons = ToolBarActions(Window());
    ASSERT_EQ(buttons.size(), 16);
    for (int i = 0; i < 16; i++) {
        if (toolbar[i] == 0) {
            EXPECT_TRUE(buttons[i]->isSeparator()) << i;
        } else {
            EXPECT_EQ(buttons[i]->data().toUInt(), toolbar[i]) << i;
        }
    }

    // The described panes, then the maze number's and its difficulty's,
    // blank until there is a maze.
    ASSERT_EQ(Frame()->m_wndStatusBar.GetCount(), 6);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetItemID(0), ID_SEPARATOR);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetItemID(2), ID_INDICATOR_NUM);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetItemID(3), ID_INDICATOR_SCRL);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetItemID(4), ID_INDICATOR_MAZE);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(4), "");
    EXPECT_EQ(Frame()->m_wndStatusBar.GetItemID(5), ID_INDICATOR_DIFFICULTY);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(5), "");
    EXPECT_EQ(Frame()->GetMessageText(), "Ready");
    // Headless, nothing reports the lock keys: their panes stay blank.
    for (int pane = 1; pane <= 3; pane++) {
        EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(pane), "") << pane;
    }

    const CZelView* view = View();
    EXPECT_FALSE(view->HaveMaze());
    EXPECT_FALSE(view->IsSolved());
    EXPECT_EQ(view->GetSolveState(), SolveState::Hidden);
    // With no solution on show the step is -1, the value the size commands must bring back too.
    EXPECT_EQ(view->GetSolveStep(), -1);
    // Before any size is picked the maze object already has a geometry, of 7 rings, so a ring
    // count above zero does not mean there is a maze. HaveMaze tells that.
    EXPECT_EQ(view->GetMaze().m_nRings, 7);
    // Timer 1 is the one whose ticks the fixture's Tick imitates.
    EXPECT_EQ(TimerSet(view, 1u), true);
    ASSERT_NE(view->OffScreenBitmap(), nullptr);
    ASSERT_NE(CZelViewProbe::MemoryDC(*view), nullptr);
    // The bitmap is 700 by 700 although the fixture made the view 700 by 500: it has the saved
    // picture's size, not the window's.
    EXPECT_EQ(view->OffScreenBitmap()->GetSize(), (CSize{700, 700}));

    // Nothing is drawn until a size is picked.
    const QImage surface = Paint();
    // The first pixel serves as the reference, so the test does not depend on the desktop's window
    // colour. Looking at every third pixel both ways still meets any solid mark at least three
    // pixels wide and high.
    const QRgb window = surface.pixel(0, 0);
    for (int y = 0; y < surface.height(); y += 3) {
        for (int x = 0; x < surface.width(); x += 3) {
            ASSERT_EQ(surface.pixel(x, y), window);
        }
    }
}

TEST_F(ProgramTest, SizeCommandsFromMenuAndToolbarSetTheGeometry) {
    for (int n = 1; n <= 9; n++) {
        // Relies on the nine ids of each group being consecutive: for n = 3 the menu id is
        // ID_GENERATE_SIZE1 + 2.
        for (UINT id : {ID_GENERATE_SIZE1 + n - 1, ID_BUTTON_SIZE1 + n - 1}) {
            // Read again before each command, so the toolbar's maze is also compared with the one
            // the menu has just made at the same size.
            const uint32_t seedBefore = View()->GetMaze().LastSeed();
            Command(id);
            const CZelView* view = View();
            EXPECT_EQ(view->GetMaze().m_nRings, GridRingsOf(MazeRingsOfSize(n))) << id;
            // The slot count is the same for all nine sizes; only the rings change.
            EXPECT_EQ(view->GetMaze().m_nSlots, 128);
            EXPECT_TRUE(view->HaveMaze());
            EXPECT_FALSE(view->IsSolved());
            EXPECT_EQ(view->GetSolveState(), SolveState::Hidden);
            EXPECT_EQ(view->GetSolveStep(), -1);
            EXPECT_NE(view->GetMaze().LastSeed(), seedBefore) << "the same maze again";
            // Generation has reached all the cells it had to, so no part of the maze is closed off
            // from the carving.
            EXPECT_EQ(view->GetMaze().m_nVisited, view->GetMaze().m_nCellsToVisit);
        }
    }
    // Clear comes with no tick after Solve, so it must also reset a solution that has just begun.
    Command(ID_BUTTON_SOLVE);
    Command(ID_MAZE_CLEAR);
    EXPECT_FALSE(View()->HaveMaze());
    EXPECT_FALSE(View()->IsSolved());
    EXPECT_EQ(View()->GetSolveState(), SolveState::Hidden);
    // The loop ended with size 9, and Clear keeps its rings; a fresh start would show 7.
    EXPECT_EQ(View()->GetMaze().m_nRings, 23);
    EXPECT_EQ(View()->GetMaze().HasWallCcw(8, 5), 0) << "a blank board after Clear";
}

TEST_F(ProgramTest, PromptsAndToolTipsComeFromTheStringTable) {
    QAction* button = FindAction(ToolBarActions(Window()), ID_BUTTON_SIZE3);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip().toStdString(), "Generate size 3 maze");
    // Qt sends this event to the window when the pointer rests on an action. Sending it by hand
    // tests the path to the status bar without moving a pointer.
    QStatusTipEvent tip(button->statusTip());
    QApplication::sendEvent(Window(), &tip);
    EXPECT_EQ(Window()->statusBar()->currentMessage().toStdString(), "Generate size 3 maze");

    QAction* item = nullptr;
    for (QAction* popup : Window()->menuBar()->actions()) {
        // Once found, the item is kept, so later menus do not overwrite it with null.
        item = item ? item : FindAction(popup->menu()->actions(), ID_GENERATE_SIZE3);
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->statusTip().toStdString(), "Generate size 3 maze");
    EXPECT_EQ(FindAction(ToolBarActions(Window()), ID_APP_ABOUT)->toolTip().toStdString(), "About");
}

TEST_F(ProgramTest, ViewMenuTogglesTheBarsWithCheckMarks) {
    for (UINT id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // The same object is asked again after each command, so a check mark that was not
        // refreshed would fail the test.
        CCmdUI ui(id);
        CCmdUI other(id == ID_VIEW_TOOLBAR ? ID_VIEW_STATUS_BAR : ID_VIEW_TOOLBAR);
        Frame()->UpdateCommandUI(&ui);
        EXPECT_EQ(ui.m_nCheck, 1);
        Command(id);
        Frame()->UpdateCommandUI(&ui);
        Frame()->UpdateCommandUI(&other);
        EXPECT_EQ(ui.m_nCheck, 0) << id;
        EXPECT_EQ(other.m_nCheck, 1) << "only the chosen bar goes";
        // The second command brings the bar back, so the next pass starts with both bars shown, as
        // its first check needs.
        Command(id);
        Frame()->UpdateCommandUI(&ui);
        EXPECT_EQ(ui.m_nCheck, 1);
    }
}

TEST_F(ProgramTest, TheWindowComesBackAtTheSizeItWasClosedAt) {
    // The fixture's first start sized the window for the tests; a start with
    // nothing kept makes it at the size the frame is made with.
    ASSERT_TRUE(Start({}, false));
    const QSize first = Window()->size();
    // Any size other than the first would do; the assertion below makes sure the window really
    // took a new one, or the restored size would prove nothing.
    Window()->resize(first - QSize(90, 70));
    QCoreApplication::processEvents();
    const QSize closedAt = Window()->size();
    ASSERT_NE(closedAt, first);
    Window()->close();
    QCoreApplication::processEvents();
    // The closed window is gone from the application, so Frame() and Window() must not be used
    // until the next Start.
    ASSERT_EQ(theApp.m_pMainWnd, nullptr);

    ASSERT_TRUE(Start({}, false));
    EXPECT_EQ(Window()->size(), closedAt);

    // A kept placement that is not one is ignored.
    ASSERT_TRUE(theApp.WriteProfileString("Settings", "WindowPlacement", "not a placement"));
    Window()->close();
    QCoreApplication::processEvents();
    // Written a second time because closing the window stores its own placement over the first
    // text. The start below therefore reads the bad one.
    ASSERT_TRUE(theApp.WriteProfileString("Settings", "WindowPlacement", "not a placement"));
    ASSERT_TRUE(Start({}, false));
    // The size is left open here; what counts is that the start succeeds and a window appears.
    EXPECT_TRUE(Window()->isVisible());
}

TEST_F(ProgramTest, ClosingNeverAsksToSave) {
    int asked = 0;
    AfxSetModalHook([&](ModalRequest&) {
        asked++;
        return IDOK;
    });
    // With a maze made there is something that could be lost, so a question would have a reason to
    // appear.
    Command(ID_GENERATE_SIZE2);
    Window()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(asked, 0);
}

TEST_F(ProgramTest, AFileThatCannotBeOpenedEndsStartUpWithAMessage) {
    std::vector<std::string> shown;
    AfxSetModalHook([&](ModalRequest& r) {
        shown.push_back(r.text);
        return IDOK;
    });
    // A pipe or a folder is not a document either, and never holds start-up.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string fifo = dir.filePath("pipe").toStdString();
    // Opening a pipe for reading normally waits for a writer, and there is none here. A start-up
    // that did so would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {std::string("/no/such/folder/maze.txt"), fifo, dir.path().toStdString()}) {
        // Emptied for each path, so the count of 1 below means one message per failed start.
        shown.clear();
        EXPECT_FALSE(Start({path})) << path;
        ASSERT_EQ(shown.size(), 1u) << path;
        // Only the beginning of the message is fixed: rfind with position 0 matches at the start
        // or not at all. The reason that follows may differ between the three paths.
        EXPECT_EQ(shown[0].rfind("Cannot open the document \"" + path + "\".\n", 0), 0u)
            << shown[0];
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    }
    // An existing file opens as a document that holds nothing.
    EXPECT_TRUE(Start({"/etc/hostname"}));
    // The title does not name the opened file; it is the same as after a start without arguments.
    EXPECT_EQ(Frame()->GetWindowText(), "Quenmar " QUENMAR_VERSION);
}

TEST_F(ProgramTest, EachCommandHasItsHandlerWhereTheProgramPutsIt) {
    // The order the frame offers a command in is tested with classes of the
    // test's own; here, where the program's tables put each handler.
    EXPECT_TRUE(View()->HasCommandHandler(ID_FILE_SAVE));
    EXPECT_TRUE(View()->HasCommandHandler(ID_BUTTON_SIZE7));
    EXPECT_FALSE(View()->HasCommandHandler(ID_APP_ABOUT));
    EXPECT_TRUE(AfxGetApp()->HasCommandHandler(ID_APP_ABOUT));
    EXPECT_FALSE(AfxGetApp()->HasCommandHandler(ID_FILE_SAVE));
    // The view has no handler for this command and the application has one, yet the frame answers
    // for it as well, so a test of the frame alone would not tell where it lives.
    EXPECT_TRUE(Frame()->HasCommandHandler(ID_APP_ABOUT));
    // Commands nobody handles are greyed in menus.
    CCmdUI none(12345);
    Frame()->UpdateCommandUI(&none);
    EXPECT_FALSE(none.m_bEnabled);
    CCmdUI about(ID_APP_ABOUT);
    Frame()->UpdateCommandUI(&about);
    // Checked next to the unknown id, so that an update that greyed everything would not pass.
    EXPECT_TRUE(about.m_bEnabled);
}

}  // namespace
