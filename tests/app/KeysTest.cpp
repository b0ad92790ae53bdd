// SPDX-License-Identifier: MIT
// Every key of the menus and of the accelerator table does what its menu
// item would do at the moment it is pressed, whatever menus were opened in
// whatever state before; Ctrl+Q quits.
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "MazeSizes.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

// Checks that a key and its menu item have the same effect by bringing a fresh program to the same
// state twice, sending the command the first time and pressing the key the second. The pairs of
// key and command come from the program's resource tables, so a key added there is tested without
// a change here. Reach sets up a state and the baseline for it, and Now gathers what can be seen
// afterwards into an Outcome for comparison. Two more tests cover quitting by key and stepping
// back to the previous maze.
struct Key {
    QKeyCombination keys;
    UINT id;
};

// The keys the menus show after a tab, and the accelerator table's, as the
// program's own tables give them.
std::vector<Key> EveryKey() {
    std::vector<Key> keys;
    const ResourceTables& res = QuenmarResources();
    for (size_t m = 0; m < res.menuCount; m++) {
        for (size_t p = 0; p < res.menus[m].count; p++) {
            const MenuPopupRes& popup = res.menus[m].popups[p];
            for (size_t i = 0; i < popup.count; i++) {
                const QString label = QString::fromUtf8(popup.items[i].label);
                // An item with id 0 or with no tab in its label adds no key.
                if (popup.items[i].id != 0 && label.contains('\t')) {
                    // From a label ending in a tab and "Ctrl+Z", section leaves "Ctrl+Z", and [0]
                    // takes the first combination of the parsed sequence.
                    keys.push_back({QKeySequence::fromString(label.section('\t', 1),
                                                             QKeySequence::PortableText)[0],
                                    popup.items[i].id});
                }
            }
        }
    }
    // Nothing is merged, so a key that stands in both a menu and this table is simply tried twice.
    for (size_t t = 0; t < res.accelCount; t++) {
        for (size_t i = 0; i < res.accels[t].count; i++) {
            const AccelRes& a = res.accels[t].entries[i];
            // Control is held for each accelerator; the entry's flag only adds Shift.
            const Qt::KeyboardModifiers held =
                a.shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            if (a.id != ID_APP_EXIT) {  // quitting has a test of its own
                keys.push_back({QKeyCombination(held, Qt::Key(a.key)), a.id});
            }
        }
    }
    return keys;
}

// What a person can see of the program after a key or a command.
struct Outcome {
    int size;
    // Whether the seed changed, not the seed itself: two runs of a command that makes a maze may
    // draw different seeds and still agree.
    bool newMaze;
    SolveState solve;
    int trail;
    std::string message;
    bool canUndo, canRedo;
    std::vector<int> windowsOpened;  // the kinds of modal window, in order
    bool operator==(const Outcome&) const = default;
};

// Lets GoogleTest print both outcomes when they differ. The defaulted comparison takes in a new
// field by itself, but this list must be extended by hand.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    os << "size " << o.size << (o.newMaze ? " new" : "") << " solve " << static_cast<int>(o.solve)
       << " trail " << o.trail << " \"" << o.message << "\"" << (o.canUndo ? " undo" : "")
       << (o.canRedo ? " redo" : "") << " windows";
    for (int w : o.windowsOpened) {
        os << " " << w;
    }
    return os;
}

class Keys : public ProgramTest {
protected:
    using Step = std::function<void(Keys&)>;

    // Asks the frame for the command's state at this moment, rather than reading a menu action
    // that may still hold the state from when its menu was last open.
    bool Enabled(UINT id) {
        CCmdUI ui(id);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_bEnabled;
    }
    void OpenAndCloseEveryMenu() {
        for (QAction* popup : Window()->menuBar()->actions()) {
            if (QMenu* menu = popup->menu()) {
                // Events are processed after showing and again after hiding, so the menu really
                // opens and closes before the next one.
                menu->popup(QPoint(0, 0));
                QCoreApplication::processEvents();
                menu->hide();
                QCoreApplication::processEvents();
            }
        }
    }
    // A fresh program led through the steps, every menu opened and closed
    // before each of them: the last step changes the state the menus saw.
    void Reach(const std::vector<Step>& steps) {
        ASSERT_TRUE(Start({}));
        m_windows.clear();
        // Windows opened by a key or command are noted and cancelled at once, so the test never
        // waits and both runs get the same answer.
        AfxSetModalHook([this](ModalRequest& r) {
            m_windows.push_back(r.kind);
            return IDCANCEL;
        });
        for (const Step& step : steps) {
            OpenAndCloseEveryMenu();
            step(*this);
        }
        // Windows opened on the way are forgotten and the seed is taken last, so Now reports only
        // what the key or command itself did.
        m_windows.clear();
        m_seedBefore = View()->GetMaze().LastSeed();
    }
    Outcome Now() {
        // The values are matched to Outcome's fields by position, so the two orders must be kept
        // the same.
        return {View()->ShownSize(),
                View()->GetMaze().LastSeed() != m_seedBefore,
                View()->GetSolveState(),
                View()->GetTrail().Length(),
                std::string(Frame()->GetMessageText()),
                Enabled(ID_MAZE_UNDO),
                Enabled(ID_MAZE_REDO),
                m_windows};
    }
    void Press(QKeyCombination keys) {
        QTest::keyClick(ViewWidget(), keys.key(), keys.keyboardModifiers());
    }

    // The steps that lead to the states tried.
    static void ShowMaze(Keys& t) { t.View()->ShowMazeFromNumber(MazeRingsOfSize(3), 1798736866); }
    static void Up(Keys& t) { QTest::keyClick(t.ViewWidget(), Qt::Key_Up); }
    static void Solve(Keys& t) { t.Command(ID_MAZE_SOLVE); }
    // Solve stops with the solution still being drawn; this one also runs the ticks, so the
    // finished state is tried as well.
    static void SolveToTheEnd(Keys& t) {
        t.Command(ID_MAZE_SOLVE);
        t.TickThroughRoute();
    }
    static void UndoByKey(Keys& t) {
        QTest::keyClick(t.ViewWidget(), Qt::Key_Z, Qt::ControlModifier);
    }
    static void Clear(Keys& t) { t.Command(ID_MAZE_CLEAR); }

    std::vector<int> m_windows;
    uint32_t m_seedBefore = 0;
};

TEST_F(Keys, EveryKeyDoesWhatItsMenuItemWouldDoWhateverMenusWereOpenedBefore) {
    const struct {
        const char* state;
        std::vector<Keys::Step> steps;
    } states[] = {
        {"no maze", {}},
        {"a maze", {ShowMaze}},
        {"solving", {ShowMaze, Solve}},
        {"solved", {ShowMaze, SolveToTheEnd}},
        {"a trail", {ShowMaze, Up, Up}},
        {"after Undo", {ShowMaze, Up, Up, UndoByKey}},
        {"cleared", {ShowMaze, Clear}},
    };
    const std::vector<Key> keys = EveryKey();
    ASSERT_FALSE(keys.empty());
    for (const auto& s : states) {
        for (const Key& key : keys) {
            const QString name = QKeySequence(key.keys).toString();
            // The state is rebuilt from a new start for each of the two runs, as the command has
            // already altered the first. ShowMaze uses a fixed number, so both runs begin with the
            // same maze.
            Reach(s.steps);
            const bool enabled = Enabled(key.id);
            // For a disabled item nothing is sent, so the expected outcome is the untouched state
            // and the key must do nothing either.
            if (enabled) {
                Command(key.id);
            }
            const Outcome byMenu = Now();
            Reach(s.steps);
            Press(key.keys);
            EXPECT_EQ(Now(), byMenu) << s.state << ", " << name.toStdString()
                                     << (enabled ? " (enabled)" : " (disabled)");
        }
    }
}

TEST_F(Keys, ControlQQuits) {
    Command(ID_GENERATE_SIZE2);
    QTest::keyClick(ViewWidget(), Qt::Key_Q, Qt::ControlModifier);
    // Closing may take several rounds of the event loop, so up to 20 are run, ending as soon as
    // the main window is gone.
    for (int i = 0; i < 20 && theApp.m_pMainWnd; i++) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // Deletes the objects left by deleteLater now, as processEvents alone may leave them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Keys, PreviousMazeNeverStepsToTheMazeOnShow) {
    Command(ID_GENERATE_SIZE2);
    const uint32_t two = View()->GetMaze().LastSeed();
    Command(ID_GENERATE_SIZE3);
    Command(ID_MAZE_CLEAR);
    // Undoing the clear brings the size 3 maze back. Had that added it to the history again,
    // Previous would step from 3 to 3; the test wants 2, with the seed noted above.
    QTest::keyClick(ViewWidget(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(View()->ShownSize(), 3);
    ASSERT_TRUE(Enabled(ID_GENERATE_PREVIOUS));
    Command(ID_GENERATE_PREVIOUS);
    EXPECT_EQ(View()->ShownSize(), 2);
    EXPECT_EQ(View()->GetMaze().LastSeed(), two);
    EXPECT_FALSE(Enabled(ID_GENERATE_PREVIOUS)) << "the size-2 maze was the first";
    // The size 3 maze must still lie ahead after the step back.
    EXPECT_TRUE(Enabled(ID_GENERATE_NEXT));
}

}  // namespace
