// SPDX-License-Identifier: MIT
// What assistive technology and the keyboard get from the window: the maze
// view's name, description and focus, read through Qt's accessibility
// interfaces as a screen reader's bridge reads them.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>
#include <map>
#include <set>
#include <string>

#include "Contrast.h"
#include "MazeSizes.h"
#include "PrinterChoice.h"
#include "ProgramFixture.h"
#include "ResourceImages.h"
#include "ScreenInk.h"
#include "resource.h"

namespace {

// Drives the program's window inside the test process and compares what Qt reports to assistive
// technology, where the keyboard focus is and which colours are painted with what a person should
// get. A test sends commands through the fixture, ticks the solving animation forward by hand, and
// then reads the accessible objects or the pixels of a picture. Boxes are modal, so a hook is set
// before the command that opens one; it examines the box from inside that call and answers Cancel
// to let the command return. Calling Start again begins a new run of the program with the settings
// of the last one. The palette and the environment belong to the whole process, so tests that
// change them put them back.
class Accessibility : public ProgramTest {
protected:
    // Asks Qt anew at each call, so the answer belongs to the present view widget. Qt owns the
    // interface, and the caller must not delete it. The result is null when Qt has none for the
    // widget.
    QAccessibleInterface* ViewInterface() {
        return QAccessible::queryAccessibleInterface(ViewWidget());
    }
    // Uses the interface without a check, so a test should first assert that ViewInterface() isn't
    // null.
    std::string Description() {
        return ViewInterface()->text(QAccessible::Description).toStdString();
    }
    // A menu item chosen the way a person chooses it.
    void Choose(UINT id) {
        // Looks one level deep, at the items directly in each popup; an item in a submenu would
        // not be found.
        for (QAction* popup : Window()->menuBar()->actions()) {
            for (QAction* item : popup->menu()->actions()) {
                // The command's id travels in the action's data. Separators are passed over, as
                // they stand for no command.
                if (!item->isSeparator() && item->data().toUInt() == id) {
                    item->trigger();
                    return;
                }
            }
        }
        // FAIL returns from this helper, not from the test that called it, and it needs a function
        // returning void, which is why Choose gives nothing back.
        FAIL() << "no menu item " << id;
    }
};

// The description is what a screen reader reads on coming to the view, so it
// must follow what is on show.
TEST_F(Accessibility, TheViewSaysWhatIsOnShowAsItChanges) {
    // Has to stop the test on failure, as the lines below go through the pointer.
    ASSERT_NE(ViewInterface(), nullptr);
    EXPECT_EQ(ViewInterface()->text(QAccessible::Name).toStdString(), "Round maze");
    EXPECT_TRUE(ViewInterface()->state().focusable);
    EXPECT_EQ(Description(), "No maze, choose a size from the Generate menu");

    // One stage of a sequence: send the command, let the animation advance, then compare the
    // description. The stages share one window, so each starts from what the one before left.
    struct Step {
        // 0 sends no command and just carries on with the animation already running.
        UINT command;
        int ticks;                // -1: through the whole route
        const char* description;  // after the size and number
    };
    // The order matters, because Solve is a toggle. The first one starts the drawing, the ticks of
    // the next row finish it, and the second one takes the solution back. The last row uses the
    // toolbar's id for size 9 where the first used a menu id, so both ways of making a maze are
    // covered.
    const Step steps[] = {
        {ID_GENERATE_SIZE5, 0, "464 rooms, difficulty %d of 10"},
        {ID_MAZE_SOLVE, 1, "464 rooms, difficulty %d of 10, solution being drawn"},
        {0, -1, "464 rooms, difficulty %d of 10, solution shown"},
        {ID_MAZE_SOLVE, 1, "464 rooms, difficulty %d of 10, solution being taken back"},
        {0, -1, "464 rooms, difficulty %d of 10"},
        {ID_BUTTON_SIZE9, 0, "1104 rooms, difficulty %d of 10"},
    };
    for (const Step& step : steps) {
        if (step.command) {
            Command(step.command);
        }
        if (step.ticks < 0) {
            // Runs the animation to its end, so the text is read when the solution is wholly shown
            // or wholly gone.
            TickThroughRoute();
        }
        for (int i = 0; i < step.ticks; i++) {
            Tick();
        }
        char described[96];
        // The description from the table is the format here, so each needs exactly one %d. The
        // difficulty, like the size and number below, is read from the view because the table
        // doesn't fix which maze is made. The longest text, with the solution being taken back, is
        // under 60 characters and fits the 96.
        std::snprintf(described, sizeof described, step.description, View()->GetDifficulty());
        EXPECT_EQ(Description(), "Round maze, size " + std::to_string(View()->ShownSize()) +
                                     ", number " + std::to_string(View()->GetMaze().LastSeed()) +
                                     ", " + described);
    }
    // Clearing must bring back the very text of the start, with nothing left of the last maze.
    Command(ID_MAZE_CLEAR);
    AfxIdleUpdate();
    EXPECT_EQ(Description(), "No maze, choose a size from the Generate menu");
}

TEST_F(Accessibility, TheKeyboardIsBackOnTheViewAfterEveryMenuCommand) {
    // The toolbar command is there twice, so the second undoes the first and both directions are
    // tried.
    for (UINT id : {ID_GENERATE_SIZE3, ID_MAZE_SOLVE, ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR}) {
        // Without this the view might have kept the focus all along, and the test would pass
        // without the command having done anything.
        ViewWidget()->clearFocus();  // as a menu takes the keyboard
        Choose(id);
        // Asks the window for its own focus widget, which Qt answers even when the window isn't
        // the active one, so the test doesn't need to be in the foreground.
        EXPECT_EQ(Window()->focusWidget(), ViewWidget()) << id;
    }
}

TEST_F(Accessibility, MenuItemsCarryTheirKeysAsTheirOwnBindings) {
    // Names as they should be heard: without the ampersand and without the tab and key that the
    // menu table's labels contain.
    const struct {
        const char* name;
        const char* keys;
    } items[] = {{"Save", "Ctrl+S"},
                 {"Print", "Ctrl+P"},
                 {"size 1 maze", "1"},
                 {"size 9 maze", "9"},
                 {"Instructions", "F1"}};
    for (const auto& item : items) {
        QAccessibleInterface* entry = nullptr;
        for (QAction* popup : Window()->menuBar()->actions()) {
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(popup->menu());
            for (int i = 0; i < menu->childCount(); i++) {
                QAccessibleInterface* child = menu->child(i);
                // An exact comparison, so an item that still had its key in the name, "Save" with
                // a tab and "Ctrl+S", would not match and entry would stay null.
                if (child->text(QAccessible::Name) == item.name) {
                    entry = child;
                }
            }
        }
        ASSERT_NE(entry, nullptr) << item.name << ": no item of that name, tab and all";
        EXPECT_EQ(entry->text(QAccessible::Accelerator).toStdString(), item.keys) << item.name;
    }
    // One binding a key: a second, window-wide shortcut would make both dead.
    for (QShortcut* shortcut : Window()->findChildren<QShortcut*>()) {
        // The menu items' own keys belong to QAction and aren't QShortcut objects, so one found
        // here would be a second binding. The search goes through all levels below the window.
        EXPECT_NE(shortcut->key().toString(), "Ctrl+S");
        EXPECT_NE(shortcut->key().toString(), "Ctrl+P");
    }
}

TEST_F(Accessibility, EveryBoxAndPaneHasAName) {
    // The Web Page dialog's boxes, each tied to the text before it.
    int boxes = 0;
    // The hook runs while Command(ID_HELP_WEBPAGE) is still on the stack, so the counter it
    // captures by reference must outlive that call.
    AfxSetModalHook([&](ModalRequest& r) {
        if (r.kind == ModalRequest::Dialog && r.widget) {
            for (QLineEdit* edit : r.widget->findChildren<QLineEdit*>()) {
                QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit);
                EXPECT_FALSE(box->text(QAccessible::Name).isEmpty())
                    << edit->objectName().toStdString();
                // Counted because the checks above pass unnoticed when the hook isn't reached or
                // finds no boxes; the count of 3 afterwards rules that out.
                boxes++;
            }
            // Controls are named "ctl" and their id, here "ctl1066".
            auto* email = r.widget->findChild<QLineEdit*>(QString("ctl%1").arg(IDC_EDIT_EMAIL));
            EXPECT_EQ(email->accessibleName().toStdString(),
                      "Please email questions or comments to:");
            // The address boxes are named by their own buttons, not by the
            // whole paragraph above them, read at every Tab.
            const std::pair<UINT, const char*> addresses[] = {
                {IDC_EDIT_URL1, "MSIE web address"}, {IDC_EDIT_URL2, "Chrome web address"}};
            for (const auto& [id, name] : addresses) {
                auto* box = r.widget->findChild<QLineEdit*>(QString("ctl%1").arg(id));
                // A missing box gives the text "no box" and fails with a readable message, where
                // following the null pointer would crash.
                EXPECT_EQ(box ? box->accessibleName().toStdString() : "no box", name);
            }
            bool labelled = false;
            for (QLabel* label : r.widget->findChildren<QLabel*>()) {
                // Having a name isn't enough: the buddy is the link by which a label's marked
                // letter moves the keyboard to its box. One label tied to the email box will do.
                labelled = labelled || label->buddy() == email;
            }
            EXPECT_TRUE(labelled);
        }
        return IDCANCEL;
    });
    Command(ID_HELP_WEBPAGE);
    EXPECT_EQ(boxes, 3);

    // The lock-key panes say which key they show, and whether it is on.
    QStringList names;
    for (QLabel* pane : Window()->statusBar()->findChildren<QLabel*>()) {
        // The status bar has other panes as well; those without an accessible name are left out.
        if (!pane->accessibleName().isEmpty()) {
            names << pane->accessibleName();
            // Either word is accepted, since the state of the lock keys depends on the machine
            // that runs the test.
            EXPECT_TRUE(pane->accessibleDescription() == "on" ||
                        pane->accessibleDescription() == "off");
        }
    }
    // Sorted so that the order in which the panes are found doesn't matter. Comparing whole lists
    // also catches a named pane too many.
    names.sort();
    EXPECT_EQ(names, QStringList({"Caps Lock", "Num Lock", "Scroll Lock"}));
}

TEST_F(Accessibility, TheSolveButtonIsACheckBoxOnlyWhenThereIsAMazeToSolve) {
    QToolBar* bar = Window()->findChild<QToolBar*>();
    QAction* solve = nullptr;
    for (QAction* action : bar->actions()) {
        // Keeps the action if the id matches and otherwise what was found before, so it stays null
        // when no button has the id.
        solve = action->data().toUInt() == ID_BUTTON_SOLVE ? action : solve;
    }
    ASSERT_NE(solve, nullptr);
    // Reads the state afresh at each call, from the button widget the toolbar made for the action.
    auto state = [&]() {
        return QAccessible::queryAccessibleInterface(bar->widgetForAction(solve))->state();
    };
    // Puts the window into the state without a maze, so the first check doesn't depend on how the
    // program starts.
    Command(ID_MAZE_CLEAR);
    EXPECT_FALSE(state().checkable) << "no maze: neither on nor off";
    Command(ID_GENERATE_SIZE2);
    EXPECT_TRUE(state().checkable);
    EXPECT_FALSE(state().checked);
    Command(ID_BUTTON_SOLVE);
    // Read without any ticks in between: the button is on as soon as the solution is asked for,
    // not when the drawing is finished.
    EXPECT_TRUE(state().checked);
    Command(ID_MAZE_CLEAR);
    EXPECT_FALSE(state().checkable);
}

TEST_F(Accessibility, AFocusedButtonLooksUnlikeTheDefaultButton) {
    QPushButton button("MSIE");
    button.resize(75, 25);
    // Draws the button through the application's style with the two flags given by hand, so no
    // window has to be shown or really have the focus.
    auto render = [&](bool isDefault, bool hasFocus) {
        QStyleOptionButton o;
        // Takes palette, font and direction from the button. It fills in the rectangle and state
        // too, so the settings below must come after it, or the real widget's state would replace
        // the one under test.
        o.initFrom(&button);
        o.rect = QRect(0, 0, 75, 25);
        o.text = "MSIE";
        o.state = QStyle::State_Enabled | QStyle::State_Raised;
        o.state.setFlag(QStyle::State_HasFocus, hasFocus);
        o.features = isDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        QImage picture(75, 25, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        QApplication::style()->drawControl(QStyle::CE_PushButton, &o, &painter, &button);
        return picture;
    };
    // Images are compared pixel by pixel. The three pairs together ask that focus is visible on a
    // plain button, visible on the default button, and not mistaken for the default mark.
    EXPECT_NE(render(false, true), render(true, false)) << "focus looks like the default mark";
    EXPECT_NE(render(false, true), render(false, false)) << "focus shows nothing";
    EXPECT_NE(render(true, true), render(true, false))
        << "focus on the default button shows nothing";
}

// The colours of a picture, white left out.
std::set<QRgb> Inks(const QImage& picture) {
    std::set<QRgb> inks;
    for (int y = 0; y < picture.height(); y++) {
        for (int x = 0; x < picture.width(); x++) {
            // The mask drops the alpha byte, so an opaque white of 0xFFFFFFFF becomes 0xFFFFFF and
            // is recognised as background. A picture on another background would have that colour
            // counted as ink.
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                inks.insert(picture.pixel(x, y) & 0xFFFFFF);
            }
        }
    }
    return inks;
}

// Translates an ink into the form Inks() returns. COLORREF keeps red in the lowest byte and QRgb
// keeps it above green and blue, so the channels are taken apart and put together again: RGB(255,
// 0, 0) is 0x0000FF before and 0xFF0000 after. Equal colours merge in the set.
std::set<QRgb> InkColours(const MazeInk& ink) {
    std::set<QRgb> inks;
    for (COLORREF c : {ink.wall, ink.pathA, ink.pathB, ink.trail}) {  // the trail's head
        inks.insert(qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF);
    }
    return inks;
}

TEST_F(Accessibility, HighContrastColoursAreAViewChoiceKeptForTheNextRun) {
    // Asks the frame for the item's check mark as the menu would, with a fresh CCmdUI each time.
    auto checked = [&]() {
        CCmdUI ui(ID_VIEW_HIGH_CONTRAST);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_nCheck;
    };
    Command(ID_GENERATE_SIZE4);
    Command(ID_MAZE_SOLVE);
    // With the route complete, both of its colours are on the picture. The sets are compared for
    // equality, so a colour missing would fail the test just as a strange one would.
    TickThroughRoute();
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(Inks(Paint()), InkColours(kColourInk)) << "the usual colours by default";

    Command(ID_VIEW_HIGH_CONTRAST);
    EXPECT_EQ(checked(), 1);
    // The expected colours go through ScreenInk for a white background, so the test compares with
    // the contrast ink as adapted for the screen, not with the raw table.
    const MazeInk onWhite = ScreenInk(kContrastInk, true, RGB(255, 255, 255));
    EXPECT_EQ(Inks(Paint()), InkColours(onWhite)) << "walls and the whole route redrawn";

    // The choice outlives the run; the animation draws in it too.
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(checked(), 1);
    Command(ID_GENERATE_SIZE4);
    // Paints the maze before solving, so that the ticks below draw the route onto a surface that
    // already has the walls.
    Paint();
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    // Reads the surface itself and doesn't repaint, so these are the colours the animation's own
    // steps put there.
    EXPECT_EQ(Inks(Surface()), InkColours(onWhite));

    // Switching off must be kept as well, which the new run below shows.
    Command(ID_VIEW_HIGH_CONTRAST);
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(checked(), 0);
}

// The colours a person sees, counted from the window's picture: the
// background, then the walls, the route and the trail each found as the
// colours that came with them.
TEST_F(Accessibility, TheWindowsColoursStandOutOnLightAndDarkDesktops) {
    // Kept so the last line can restore it; the palette is shared by all windows of the process.
    const QPalette desktop = QApplication::palette();
    const struct {
        const char* name;
        QColor base;
    } desktops[] = {{"white", Qt::white},
                    {"light grey", QColor(239, 239, 239)},
                    {"qt6ct darker", QColor(0x3d, 0x3d, 0x3d)},
                    {"dark grey", QColor(0x44, 0x44, 0x44)},
                    {"black", Qt::black}};
    // Maps each colour, without its alpha byte, to the number of its pixels. The counts are needed
    // to tell the walls from the smaller marks.
    auto coloursOf = [](const QImage& picture) {
        std::map<QRgb, int> counts;
        for (int y = 0; y < picture.height(); y++) {
            for (int x = 0; x < picture.width(); x++) {
                counts[picture.pixel(x, y) & 0xFFFFFF]++;
            }
        }
        return counts;
    };
    // Gives the colours in the later picture that the earlier one lacked. A colour that both have
    // isn't reported, so the earlier picture has to be the one from just before the step in
    // question.
    auto added = [](const std::map<QRgb, int>& now, const std::map<QRgb, int>& before) {
        std::set<COLORREF> colours;
        for (const auto& [c, n] : now) {
            if (!before.count(c)) {
                colours.insert(RGB(qRed(c), qGreen(c), qBlue(c)));
            }
        }
        return colours;
    };
    for (const auto& d : desktops) {
        for (const bool contrast : {false, true}) {
            // Starts from the desktop's palette in each round, so that just the background colour
            // differs and nothing adds up over the rounds. It is set before Start, so the program
            // begins with it.
            QPalette palette = desktop;
            palette.setColor(QPalette::Base, d.base);
            QApplication::setPalette(palette);
            ASSERT_TRUE(Start({}));
            // The choice of colours is kept from one Start to the next, so the command, a toggle,
            // is sent only if the present ink is the wrong one. After the white round with high
            // contrast, the light grey round without it begins with contrast on and has to switch
            // it off. Comparing addresses works because GetInk returns a reference to the ink
            // itself.
            if (contrast != (&View()->GetInk() == &kContrastInk)) {
                Command(ID_VIEW_HIGH_CONTRAST);
            }
            const std::string what = std::string(d.name) + (contrast ? ", high contrast" : "");
            const auto blank = coloursOf(Paint());
            // An empty view must be a single flat colour, which makes that colour the background.
            ASSERT_EQ(blank.size(), 1u) << what;
            const COLORREF bg = RGB(qRed(blank.begin()->first), qGreen(blank.begin()->first),
                                    qBlue(blank.begin()->first));
            // With high contrast the background isn't held to the desktop's colour; the
            // measurements below use the one found in the picture.
            if (!contrast) {
                EXPECT_EQ(bg, RGB(d.base.red(), d.base.green(), d.base.blue()))
                    << what << ": the background follows the desktop";
            }
            // A fixed size and number give the same maze in all ten rounds, so the key presses
            // below take the same way each time.
            View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
            const auto maze = coloursOf(Paint());
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right}) {
                QTest::keyClick(ViewWidget(), key);
            }
            const auto trail = coloursOf(Paint());
            Command(ID_MAZE_SOLVE);
            TickThroughRoute();
            const auto route = coloursOf(Paint());
            // The maze brings its walls, and the dot of the trail's head in
            // the trail's colours; the walls are the most of it.
            std::set<COLORREF> walls = added(maze, blank);
            ASSERT_GE(walls.size(), 2u) << what;
            COLORREF wall = *walls.begin();
            for (COLORREF c : walls) {
                const QRgb q = qRgb(GetRValue(c), GetGValue(c), GetBValue(c)) & 0xFFFFFF;
                const QRgb w = qRgb(GetRValue(wall), GetGValue(wall), GetBValue(wall)) & 0xFFFFFF;
                // The walls cover more pixels than the head's dot, so the commonest of the new
                // colours is theirs. Both lookups succeed because the colours were taken from this
                // same picture.
                if (maze.at(q) > maze.at(w)) {
                    wall = c;
                }
            }
            // What is left after taking away the wall and the casing around the trail is the
            // colour of the trail's line; the check below asks that exactly one remains.
            std::set<COLORREF> trailInk = walls;
            trailInk.erase(wall);
            trailInk.erase(kTrailCasingColour);
            // Compared with the picture that already has the trail, so its colours don't count as
            // the route's. Two are expected, one for each of the route's colours.
            const std::set<COLORREF> routeInk = added(route, trail);
            ASSERT_EQ(trailInk.size(), 1u) << what;
            ASSERT_EQ(routeInk.size(), 2u) << what;
            const COLORREF line = *trailInk.begin();
            // On a light background the usual colours must be exactly the named constants, so they
            // are compared for equality and the contrast limits below aren't applied to them.
            if (!contrast && !IsDarkColour(bg)) {
                EXPECT_EQ(wall, kWallColour) << what << ": the described colours stay";
                EXPECT_EQ(line, kTrailColour) << what;
                EXPECT_EQ(routeInk, (std::set<COLORREF>{kGreenPathColour, kBluePathColour}))
                    << what;
                continue;
            }
            // The ratio goes from 1 for equal colours to 21 for black on white. High contrast asks
            // more of the walls, 7 where the usual colours on a dark desktop need 4.5.
            EXPECT_GE(ContrastRatio(wall, bg), contrast ? 7.0 : 4.5) << what;
            EXPECT_GE(ContrastRatio(line, bg), 4.5) << what;
            for (COLORREF r : routeInk) {
                EXPECT_GE(ContrastRatio(r, bg), 4.5) << what;
                // The distance between route and trail is asked for in high contrast alone, where
                // the two must be told apart by lightness.
                if (contrast) {
                    EXPECT_GE(ContrastRatio(r, line), 3.0) << what << ": route against trail";
                }
            }
            EXPECT_GT(route.at(qRgb(GetRValue(line), GetGValue(line), GetBValue(line)) & 0xFFFFFF),
                      0)
                << what << ": the route leaves the trail showing";
        }
    }
    QApplication::setPalette(desktop);
}

// The toolbar's images stand out from the toolbar on a dark desktop, and
// are the images as drawn on a light one, whether the desktop was dark when
// the program started or turned dark while it ran.
TEST_F(Accessibility, ToolbarImagesStandOutFromADarkToolbar) {
    const QPalette desktop = QApplication::palette();
    // The least contrast of any pixel of any button's images with the bar.
    auto leastContrast = [this](QColor bar) {
        const COLORREF background = RGB(bar.red(), bar.green(), bar.blue());
        // 21 is the greatest ratio there is, so the first pixel with less replaces it. Were no
        // opaque pixel found it would stay 21.
        double least = 21;
        for (QAction* action : Window()->findChild<QToolBar*>()->actions()) {
            // A button in neither state is greyed on purpose, as a disabled one.
            const QIcon icon = action->property("afxIcon").value<QIcon>();
            // Each scale is measured because the icon may give a separate picture for it: at 3.0
            // the 16 x 15 image can be 48 x 45 pixels.
            for (const qreal dpr : {1.0, 2.0, 3.0}) {
                const QImage image = icon.pixmap(QSize(16, 15), dpr).toImage();
                for (int y = 0; y < image.height(); y++) {
                    for (int x = 0; x < image.width(); x++) {
                        const QRgb p = image.pixel(x, y);
                        // Fully transparent pixels show the toolbar itself and have no contrast of
                        // their own.
                        if (qAlpha(p) != 0) {
                            least = std::min(least, ContrastRatio(RGB(qRed(p), qGreen(p), qBlue(p)),
                                                                  background));
                        }
                    }
                }
            }
        }
        return least;
    };
    auto asDrawn = [this]() {
        const BitmapRes* bitmap = AfxFindBitmap(IDR_MAINFRAME);
        // Counts buttons, not actions: the increment stands behind the test for separators, which
        // ends the condition early for them. Solve comes after ten buttons, so it is compared with
        // the strip from x = 160. Both sides are brought to ARGB32 first, since images of
        // different formats would not compare equal.
        int image = 0;
        for (QAction* action : Window()->findChild<QToolBar*>()->actions()) {
            if (!action->isSeparator() && action->property("afxIcon")
                                                  .value<QIcon>()
                                                  .pixmap(QSize(16, 15), 1.0)
                                                  .toImage()
                                                  .convertToFormat(QImage::Format_ARGB32) !=
                                              AfxBitmapImage(*bitmap, 16 * image++, 16)) {
                return false;
            }
        }
        return bitmap != nullptr;
    };
    // Changes the window colour, the toolbar's ground, and leaves the other roles as the desktop
    // has them.
    auto darkened = [&desktop](QColor bar) {
        QPalette palette = desktop;
        palette.setColor(QPalette::Window, bar);
        return palette;
    };
    for (const QColor bar :
         {QColor(0x22, 0x20, 0x20), QColor(0x44, 0x44, 0x44), QColor(Qt::black)}) {
        // Set before Start for the case where the program starts on a dark desktop; further down
        // the palette changes under the running program.
        QApplication::setPalette(darkened(bar));
        ASSERT_TRUE(Start({}));
        EXPECT_GE(leastContrast(bar), 4.5) << bar.name().toStdString() << " at start";
        QApplication::setPalette(desktop);
        // Lets the events of the palette change be handled before the images are read, or the old
        // ones might still be there.
        QCoreApplication::processEvents();
        EXPECT_TRUE(asDrawn()) << "light again: the images as drawn";
        QApplication::setPalette(darkened(bar));
        QCoreApplication::processEvents();
        EXPECT_GE(leastContrast(bar), 4.5) << bar.name().toStdString() << " while running";
    }
    QApplication::setPalette(desktop);
    ASSERT_TRUE(Start({}));
    EXPECT_TRUE(asDrawn()) << "on a light desktop the images are as drawn";
}

// Items that open a dialog are read by their names, without the dots; the
// menu still shows them.
TEST_F(Accessibility, MenuItemsAreReadWithoutTheirDots) {
    std::map<std::string, std::string> heard;
    for (QAction* popup : Window()->menuBar()->actions()) {
        QMenu* menu = popup->menu();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(iface, nullptr);
        for (int i = 0; i < iface->childCount(); i++) {
            QAccessibleInterface* item = iface->child(i);
            // Leads from what a reader hears back to the action, whose text is what the menu
            // shows. The cast gives null for an object that isn't an action, and such a child is
            // left out.
            auto* action = qobject_cast<QAction*>(item->object());
            if (action && !action->isSeparator()) {
                heard[action->text().toStdString()] = item->text(QAccessible::Name).toStdString();
                EXPECT_EQ(item->role(), QAccessible::MenuItem) << action->text().toStdString();
            }
        }
    }
    // The keys are the texts on screen, dots and ampersands included. Asking for a text that isn't
    // in the map yields an empty name, so a renamed item fails here and isn't passed over.
    EXPECT_EQ(heard["&Print..."], "Print");
    EXPECT_EQ(heard["&Export..."], "Export");
    EXPECT_EQ(heard["Maze by &number..."], "Maze by number");
    EXPECT_EQ(heard["&About Quenmar..."], "About Quenmar");
    EXPECT_EQ(heard["&Save"], "Save") << "other items as Qt reads them";
    for (const auto& [text, name] : heard) {
        EXPECT_EQ(name.find("..."), std::string::npos) << text;
    }
    // The key and the action a reader offers stay.
    for (QAction* popup : Window()->menuBar()->actions()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(popup->menu());
        for (int i = 0; i < iface->childCount(); i++) {
            QAccessibleInterface* item = iface->child(i);
            // Found by its heard name, so this also relies on the dots being gone; "Print Preview"
            // doesn't match.
            if (item->text(QAccessible::Name) == "Print") {
                ASSERT_NE(item->actionInterface(), nullptr);
                EXPECT_EQ(item->actionInterface()->keyBindingsForAction(
                              QAccessibleActionInterface::pressAction()),
                          QStringList{"Ctrl+P"});
            }
        }
    }
}

// In Print Setup and Print a screen reader hears each combo box's choice
// with its label, and the new one when it changes.
TEST_F(Accessibility, CombosOfThePrintDialogsAreNamedWithTheirChoice) {
    // Two invented printers replace the machine's own, so the printer box has something to change
    // to wherever the test runs.
    theApp.m_pPrinterChoice->listPrinters = [] { return QStringList{"Office", "Hall"}; };
    int combos = 0;
    AfxSetModalHook([&](ModalRequest& r) {
        for (QComboBox* combo : r.widget->findChildren<QComboBox*>()) {
            QLabel* label = nullptr;
            for (QLabel* l : r.widget->findChildren<QLabel*>()) {
                // Looks for the label tied to this combo box and keeps null if there is none.
                label = l->buddy() == combo ? l : label;
            }
            // Without a label there is nothing to hear, and with a single entry the choice can't
            // change.
            if (!label || combo->count() < 2) {
                continue;
            }
            combos++;
            // The reader says the label that names the box: it carries the
            // choice, while the text on screen stays as it is.
            const QString shown = label->text();
            auto heard = [&]() {
                return QAccessible::queryAccessibleInterface(label)
                    ->text(QAccessible::Name)
                    .toStdString();
            };
            // Works on a copy of the text, because remove changes the string it is called on. The
            // expected name is the label without its ampersand, a space and the current choice, so
            // it ends in "Hall" once Hall is chosen.
            auto withChoice = [&]() {
                return (QString(shown).remove('&') + ' ' + combo->currentText()).toStdString();
            };
            EXPECT_EQ(heard(), withChoice());
            // Goes to the next entry and from the last back to the first: with two entries, index
            // 1 becomes (1 + 1) % 2 = 0. The choice therefore does change, whatever was selected.
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
            EXPECT_EQ(heard(), withChoice()) << "a new choice is heard";
            EXPECT_EQ(label->text(), shown);
        }
        return IDCANCEL;
    });
    Command(ID_FILE_PRINT_SETUP);
    // Makes sure the hook ran and didn't pass over the boxes it was meant for.
    EXPECT_GE(combos, 2) << "the printer and the paper";
}

TEST_F(Accessibility, AHighContrastDesktopStartsWithHighContrastColours) {
    // Must be set before Start, as this is about what the program does when it starts.
    qputenv("GTK_THEME", "HighContrast");
    ASSERT_TRUE(Start({}));
    // Removed again before the checks, so the variable doesn't reach later tests in this process.
    qunsetenv("GTK_THEME");
    CCmdUI ui(ID_VIEW_HIGH_CONTRAST);
    Frame()->UpdateCommandUI(&ui);
    EXPECT_EQ(ui.m_nCheck, 1);
    // The check mark and the ink are tested separately: the menu could say one thing and the view
    // draw another.
    EXPECT_EQ(&View()->GetInk(), &kContrastInk);
}

}  // namespace

namespace {

// Screen readers list the program by its own name; its settings stay in the
// file they have always been in (the settings tests hold that).
TEST_F(Accessibility, ScreenReadersListTheProgramAsQuenmar) {
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(app, nullptr);
    // The name the resource tables give the program, not the title string AFX_IDS_APP_TITLE.
    EXPECT_EQ(app->text(QAccessible::Name).toStdString(), "Quenmar");
}

}  // namespace

namespace {

// A label's marked letter, with Alt, takes the keyboard to its box, without
// typing the letter into the box that had it.
TEST_F(Accessibility, DialogLabelsTakeAltToTheirBoxes) {
    int checked = 0;
    AfxSetModalHook([&](ModalRequest& r) {
        // Another kind of modal request has no boxes to look for. It is cancelled without being
        // counted, so the count at the end shows whether the right box came.
        if (r.kind != ModalRequest::Dialog || !r.widget) {
            return IDCANCEL;
        }
        r.widget->show();
        // QApplication::focusWidget answers for the active window, so the box has to be really
        // shown and activated, and the events handled, before the focus can be checked.
        r.widget->activateWindow();
        QApplication::processEvents();
        auto* size = r.widget->findChild<QLineEdit*>(QString("ctl%1").arg(IDC_EDIT_SIZE));
        auto* number = r.widget->findChild<QLineEdit*>(QString("ctl%1").arg(IDC_EDIT_NUMBER));
        // Known contents in both boxes: a letter typed by mistake would turn "3" into "3n" or "77"
        // into "77s".
        size->setText("3");
        number->setText("77");
        size->setFocus();
        // The letters are those marked in "&Number:" and "&Size (1 to 9):". Going there and back
        // tries both labels.
        QTest::keyClick(r.widget, Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), number);
        QTest::keyClick(r.widget, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), size);
        EXPECT_EQ(size->text().toStdString(), "3");
        EXPECT_EQ(number->text().toStdString(), "77");
        EXPECT_EQ(size->accessibleName().toStdString(), "Size (1 to 9):");
        checked++;
        return IDCANCEL;
    });
    Command(ID_GENERATE_BY_NUMBER);
    EXPECT_EQ(checked, 1);
}

}  // namespace

namespace {

// Dark dots along the left edge of an image, a little below its top.
int DarkOnLeftEdge(const QImage& image) {
    int dark = 0;
    // The top and bottom ten rows are left out, so the frame's horizontal sides don't count.
    for (int y = 10; y < image.height() - 10; y++) {
        for (int x = 0; x < 3; x++) {
            // A pixel is dark when its grey value is in the lower half of 0 to 255.
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

TEST_F(Accessibility, TheViewMarksItsFocusOnTheWindowOnly) {
    Command(ID_GENERATE_SIZE5);
    Window()->activateWindow();
    ViewWidget()->setFocus();
    QApplication::processEvents();
    // Focus needs an active window; if the platform didn't give it, the test stops here and
    // doesn't blame the frame.
    ASSERT_TRUE(ViewWidget()->hasFocus());
    const QImage focused = ViewWidget()->grab().toImage();
    // A dotted line leaves gaps, so a quarter of the height is asked for and not a dark dot in
    // each row: at a height of 400, more than 100.
    EXPECT_GT(DarkOnLeftEdge(focused), focused.height() / 4) << "a dotted frame";
    EXPECT_EQ(DarkOnLeftEdge(Paint()), 0) << "the picture itself has no frame";
    // With the focus gone the edge must be empty, which shows that the dots counted before were
    // the frame and not part of the maze.
    ViewWidget()->clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(DarkOnLeftEdge(ViewWidget()->grab().toImage()), 0);
}

}  // namespace
