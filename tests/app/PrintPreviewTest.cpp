// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <set>

#include "Print.h"
#include "PrintPreview.h"
#include "PrinterChoice.h"
#include "ProgramFixture.h"
#include "QuenmarVersion.h"
#include "resource.h"

namespace {

// The tests drive the print preview through the program's own commands, then compare what the
// window shows with what it showed before. The fixture points the program's shared printer at a
// PDF in a temporary folder and answers every modal request, so no test waits for a person.
// Opening the preview swaps the window's central widget and toolbar, so the helpers look up bars
// and buttons afresh on each call instead of keeping pointers. Posted Qt events must run before
// the page's state is read. Tests that look at the window after closing also send the deferred
// deletions first.
class Preview : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test prints into a
        // folder that was never made.
        ASSERT_TRUE(dir.isValid());
        *theApp.m_pPrinterChoice = CPrinterChoice{};
        AfxPrinter().setOutputFormat(QPrinter::PdfFormat);
        AfxPrinter().setOutputFileName(dir.filePath("page.pdf"));
        // The request is not looked at: IDOK also accepts the Print dialog, which is how the Print
        // button gets as far as writing page.pdf.
        AfxSetModalHook([](ModalRequest&) { return IDOK; });
    }

    CPreviewView* PreviewOn() const { return Frame()->GetPreview(); }
    // A size 5 maze in the preview, shown: its page.
    QPrintPreviewWidget* PreviewOfSize5() {
        // The maze must come first, because the size commands are disabled while a preview is
        // open. The page returned belongs to the open preview, so don't use it after closing.
        Command(ID_GENERATE_SIZE5);
        Command(ID_FILE_PRINT_PREVIEW);
        // Lets the page be laid out and fitted, since callers take its zoom factor as the base for
        // their comparisons.
        QCoreApplication::processEvents();
        return PreviewOn()->GetPageWidget();
    }
    QToolBar* Bar(const char* name) const {
        return Window()->findChild<QToolBar*>(name, Qt::FindDirectChildrenOnly);
    }
    // Returns the first direct toolbar not named previewBar, so it relies on the window having
    // just one other toolbar.
    QToolBar* ProgramBar() const {
        for (QToolBar* bar : Window()->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->objectName() != "previewBar") {
                return bar;
            }
        }
        return nullptr;
    }
    // Enabled as a menu item or button would show it.
    bool Enabled(UINT id) {
        // The frame fills in a fresh CCmdUI on each call, so the answer is the state at this
        // moment, not what a button last showed.
        CCmdUI ui(id);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_bEnabled;
    }
    // Matches on the command number kept in the action's data. The preview must be open, since the
    // bar is used without a null check.
    QAction* Button(UINT id) {
        for (QAction* a : Bar("previewBar")->actions()) {
            if (a->data().toUInt() == id) {
                return a;
            }
        }
        return nullptr;
    }

    QTemporaryDir dir;
};

TEST_F(Preview, ThePageTakesTheViewsPlaceUnderItsOwnToolbar) {
    Command(ID_GENERATE_SIZE7);
    // Kept from before the preview, so that this very widget can be checked as hidden once the
    // page has the central place.
    QWidget* view = ViewWidget();
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(PreviewOn(), nullptr);
    QCoreApplication::processEvents();

    EXPECT_EQ(Frame()->GetWindowText(), "Quenmar " QUENMAR_VERSION) << "the caption never changes";
    auto* page = qobject_cast<QPrintPreviewWidget*>(Window()->centralWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(page->pageCount(), 1);
    EXPECT_EQ(page->zoomMode(), QPrintPreviewWidget::FitInView) << "the whole page fits";

    ASSERT_NE(Bar("previewBar"), nullptr);
    EXPECT_TRUE(Bar("previewBar")->isVisible());
    EXPECT_FALSE(ProgramBar()->isVisible()) << "the program's toolbar makes room";
    QStringList texts;
    for (QAction* a : Bar("previewBar")->actions()) {
        texts << a->text();
    }
    // The whole list is compared, so order matters, and so would a separator, which would add an
    // empty text.
    EXPECT_EQ(texts, (QStringList{"&Print...", "&Next Page", "Pr&ev Page", "&Two Page", "Zoom &In",
                                  "Zoom O&ut", "&Close"}));
    // One page: nowhere to page to; fitted: nothing to zoom out of.
    EXPECT_FALSE(Button(AFX_ID_PREVIEW_NEXT)->isEnabled());
    EXPECT_FALSE(Button(AFX_ID_PREVIEW_PREV)->isEnabled());
    EXPECT_TRUE(Button(AFX_ID_PREVIEW_ZOOMIN)->isEnabled());
    EXPECT_FALSE(Button(AFX_ID_PREVIEW_ZOOMOUT)->isEnabled());

    // The view's commands rest while the page is on show; the rest work.
    for (UINT id : {ID_GENERATE_SIZE1, ID_GENERATE_SIZE9, ID_MAZE_CLEAR, ID_MAZE_SOLVE,
                    ID_BUTTON_SIZE4, ID_GENERATE_BY_NUMBER, ID_GENERATE_PREVIOUS, ID_GENERATE_NEXT,
                    ID_MAZE_UNDO, ID_MAZE_REDO, ID_FILE_SAVE, ID_FILE_PRINT_PREVIEW}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    for (UINT id : {ID_FILE_PRINT, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_APP_ABOUT,
                    ID_HELP_INSTRUCTIONS, ID_HELP_KEYS}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    // The loops above ask only for the enabled state. This sends a disabled command anyway: size 7
    // is on show, so a size 1 that got through would change the ring count.
    const int before = View()->GetMaze().m_nRings;
    Command(ID_GENERATE_SIZE1);  // a digit key's action, say
    EXPECT_EQ(View()->GetMaze().m_nRings, before) << "no size command gets through";
}

TEST_F(Preview, ZoomGoesInTwoStepsAndBackToTheWholePage) {
    QPrintPreviewWidget* page = PreviewOfSize5();
    // The fitted factor depends on the window's size, so the steps are checked relative to it: a
    // fit of 0.5 should give 1.0, then 2.0, each within 0.005.
    const double fit = page->zoomFactor();
    Command(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_NEAR(page->zoomFactor(), fit * 2, fit * 0.01);
    EXPECT_FALSE(Enabled(AFX_ID_PREVIEW_NUMPAGE)) << "page count only when fitted";
    Command(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_NEAR(page->zoomFactor(), fit * 4, fit * 0.01);
    EXPECT_FALSE(Button(AFX_ID_PREVIEW_ZOOMIN)->isEnabled());
    // Sent although its button is disabled: a third step in must leave the factor at four times
    // the fit.
    Command(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_NEAR(page->zoomFactor(), fit * 4, fit * 0.01);
    Command(AFX_ID_PREVIEW_ZOOMOUT);
    Command(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(page->zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_NEAR(page->zoomFactor(), fit, fit * 0.01);

    // This has to follow the zooming out, as the command is enabled only when the page is fitted.
    Command(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_TRUE(PreviewOn()->IsTwoPage());
    EXPECT_EQ(Button(AFX_ID_PREVIEW_NUMPAGE)->text(), "&One Page");
    Command(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(Button(AFX_ID_PREVIEW_NUMPAGE)->text(), "&Two Page");
}

// Every preview command is reached from the keyboard: by its label's Alt+letter,
// and by Tab to its button and Space, as a person without a mouse does.
TEST_F(Preview, EveryButtonIsReachedByKeys) {
    QPrintPreviewWidget* page = PreviewOfSize5();
    const double fit = page->zoomFactor();
    auto alt = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    alt(Qt::Key_I);
    EXPECT_NEAR(page->zoomFactor(), fit * 2, fit * 0.01) << "Alt+I zooms in";
    alt(Qt::Key_U);
    EXPECT_EQ(page->zoomMode(), QPrintPreviewWidget::FitInView) << "Alt+U zooms out";
    alt(Qt::Key_T);
    EXPECT_TRUE(PreviewOn()->IsTwoPage()) << "Alt+T";
    alt(Qt::Key_O);
    EXPECT_FALSE(PreviewOn()->IsTwoPage()) << "Alt+O, once the label says One Page";

    // Tab visits every button of the bar.
    std::set<UINT> reached;
    // Twenty presses are well over the bar's seven buttons, leaving room for stops at other
    // widgets on the way round.
    for (int i = 0; i < 20; i++) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (QAction* a : Bar("previewBar")->actions()) {
            if (Bar("previewBar")->widgetForAction(a) == QApplication::focusWidget()) {
                reached.insert(a->data().toUInt());
            }
        }
    }
    for (QAction* a : Bar("previewBar")->actions()) {
        // Disabled buttons take no focus; with one fitted page these are Next, Prev and Zoom Out.
        if (a->isEnabled()) {
            EXPECT_TRUE(reached.count(a->data().toUInt())) << a->text().toStdString();
        }
    }
    // Space on the focused Zoom In button presses it.
    QWidget* zoomIn = Bar("previewBar")->widgetForAction(Button(AFX_ID_PREVIEW_ZOOMIN));
    zoomIn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zoomIn, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_NEAR(page->zoomFactor(), fit * 2, fit * 0.01);

    alt(Qt::Key_C);
    EXPECT_EQ(PreviewOn(), nullptr) << "Alt+C closes";
}

// Close, the Escape key, and Print all give the window back as it was. The
// route's own timer is stopped, so only the test moves it on.
TEST_F(Preview, EndingItRestoresTheViewAndItsRouteExactly) {
    enum Ending { CloseButton, EscapeKey, PrintButton };
    View()->KillTimer(1);
    Window()->activateWindow();
    // Activation is up to the window system and may come later, and key presses depend on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    // The three endings share one window, so anything left over by one round carries into the
    // next.
    for (Ending ending : {CloseButton, EscapeKey, PrintButton}) {
        SCOPED_TRACE(ending);
        Command(ID_GENERATE_SIZE3);
        Command(ID_MAZE_SOLVE);
        for (int i = 0; i < 5; i++) {
            Tick();
        }
        const SolveState state = View()->GetSolveState();
        const int step = View()->GetSolveStep();
        View()->Invalidate();  // as any uncovering of the window repaints it
        const QImage before = Paint();
        // Removed in each round, so that finding the file at the end can only mean that this round
        // printed.
        QFile::remove(dir.filePath("page.pdf"));

        Command(ID_FILE_PRINT_PREVIEW);
        ASSERT_NE(PreviewOn(), nullptr);
        QCoreApplication::processEvents();
        if (ending == EscapeKey) {
            QTest::keyClick(PreviewOn()->GetPageWidget(), Qt::Key_Escape);
        } else {
            Button(ending == CloseButton ? AFX_ID_PREVIEW_CLOSE : AFX_ID_PREVIEW_PRINT)->trigger();
        }
        // A plain processEvents leaves deferred deletions waiting, and a bar still waiting to be
        // deleted would be found by name below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        EXPECT_EQ(PreviewOn(), nullptr);
        EXPECT_EQ(Window()->centralWidget(), ViewWidget());
        EXPECT_TRUE(ViewWidget()->isVisible());
        EXPECT_TRUE(ProgramBar()->isVisible());
        EXPECT_EQ(Bar("previewBar"), nullptr);
        EXPECT_EQ(View()->GetSolveState(), state);
        EXPECT_EQ(View()->GetSolveStep(), step);
        EXPECT_EQ(Paint(), before);
        EXPECT_TRUE(Enabled(ID_GENERATE_SIZE1));
        EXPECT_EQ(QFile::exists(dir.filePath("page.pdf")), ending == PrintButton);
    }
}

TEST_F(Preview, TheAnimationGoesOnBehindIt) {
    Command(ID_GENERATE_SIZE3);
    Command(ID_MAZE_SOLVE);
    Command(ID_FILE_PRINT_PREVIEW);
    // Read after the preview opens, so the difference of two comes from the two ticks made behind
    // it.
    const int step = View()->GetSolveStep();
    Tick();
    Tick();
    EXPECT_EQ(View()->GetSolveStep(), step + 2) << "the timer keeps its pace";
    Command(AFX_ID_PREVIEW_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Painted before Invalidate forces a full redraw; if the two images match, the steps were
    // already in the picture.
    const QImage shown = Paint();
    // The steps drawn during the preview are on screen once it closes.
    View()->Invalidate();
    EXPECT_EQ(Paint(), shown);
}

// Every menu item and program button as a person finds them: the command,
// whether it is enabled, whether it is checked.
struct ItemState {
    UINT id;
    bool enabled, checked;
    bool operator==(const ItemState&) const = default;
};
// GoogleTest prints mismatched elements with this, for example "7 enabled checked".
std::ostream& operator<<(std::ostream& out, const ItemState& s) {
    return out << s.id << (s.enabled ? " enabled" : " disabled") << (s.checked ? " checked" : "");
}

TEST_F(Preview, EveryCommandComesBackAsIfThePreviewHadNeverOpened) {
    // Size 5 by its key, every menu opened and closed, with or without a
    // preview open meanwhile (Escape closes it), then size 1 by its key.
    auto session = [this](bool preview) {
        // EXPECT is used throughout the lambda because ASSERT returns without a value, which a
        // function returning a vector cannot do.
        EXPECT_TRUE(Start({}));
        AfxSetModalHook([](ModalRequest&) { return IDOK; });
        Window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
        QTest::keyClick(ViewWidget(), Qt::Key_5);
        const int size5 = View()->GetMaze().m_nRings;
        EXPECT_GT(size5, 0);
        std::vector<QAction*> items;
        for (QAction* popup : Window()->menuBar()->actions()) {
            for (QAction* item : popup->menu()->actions()) {
                if (!item->isSeparator()) {
                    items.push_back(item);
                }
                if (preview && item->data().toUInt() == ID_FILE_PRINT_PREVIEW) {
                    item->trigger();  // File > Print Preview
                }
            }
        }
        for (QAction* popup : Window()->menuBar()->actions()) {
            // popup() returns at once, unlike exec(), so the events run here let the menu open
            // before it is hidden.
            popup->menu()->popup(Window()->mapToGlobal(QPoint(10, 10)));
            QCoreApplication::processEvents();
            popup->menu()->hide();
        }
        EXPECT_EQ(PreviewOn() != nullptr, preview);
        // The failed EXPECT above would not stop the run, so the pointer is tested again before
        // use.
        if (preview && PreviewOn()) {
            QTest::keyClick(PreviewOn()->GetPageWidget(), Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            EXPECT_EQ(PreviewOn(), nullptr);
        }
        QTest::keyClick(ViewWidget(), Qt::Key_1);
        EXPECT_LT(View()->GetMaze().m_nRings, size5) << "the digit key did nothing";
        for (QAction* button : ProgramBar()->actions()) {
            if (!button->isSeparator()) {
                items.push_back(button);
            }
        }
        // Read only now, after the size 1 key, so the comparison covers the final state. Values
        // are copied out, so the result does not depend on the actions living through the next
        // Start.
        std::vector<ItemState> states;
        for (QAction* item : items) {
            states.push_back({item->data().toUInt(), item->isEnabled(), item->isChecked()});
        }
        return states;
    };
    const std::vector<ItemState> never = session(false);
    EXPECT_EQ(session(true), never);
}

TEST_F(Preview, ClosingTheWindowDuringThePreviewEndsCleanly) {
    Command(ID_GENERATE_SIZE5);
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(PreviewOn(), nullptr);
    Command(ID_APP_EXIT);
    // The window closes as events are handled: at most 20 rounds of up to 20 ms, about 400 ms,
    // ending early once the main window is gone.
    for (int i = 0; i < 20 && theApp.m_pMainWnd; i++) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // Runs the remaining deletions here, so that a crash in them shows up in this test and not in
    // a later one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
