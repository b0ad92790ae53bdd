// SPDX-License-Identifier: MIT
// The document/view machinery with small classes of its own: command routing,
// update handlers, timers and the retained window picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <iterator>
#include <string>
#include <vector>

#include "ResourceTypes.h"
#include "WinApp.h"
#include "WndImpl.h"

namespace {

// The handlers of the small classes append their own name here, so a test can read which object
// took a command. SetUp empties it after the window is open.
std::vector<std::string> g_log;

// Each id leaves out one more of the nearer handlers: kAll has one in all four classes,
// kDocFrameApp none in the view, kFrameApp only in the frame and the application, and kNobody none
// at all.
constexpr UINT kAll = 1000, kDocFrameApp = 1001, kFrameApp = 1002, kAppOnly = 1003, kNobody = 1004;

class TestDoc : public CDocument {
public:
    static constexpr const char* kClassName = "TestDoc";
    void OnCmd() { g_log.push_back("doc"); }
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
};
const AFX_MSGMAP_ENTRY kDocEntries[] = {ON_COMMAND(kAll, &TestDoc::OnCmd),
                                        ON_COMMAND(kDocFrameApp, &TestDoc::OnCmd)};
// The number after the entries is their count, so it must change along with the array.
const AFX_MSGMAP TestDoc::messageMap = {&CCmdTarget::messageMap, kDocEntries, 2};

class TestView : public CView {
public:
    static constexpr const char* kClassName = "TestView";
    // The red line covers x from 0 to 20 on the top row; the picture test reads pixel (10, 0) to
    // see that this ran, and counts the runs in draws.
    void OnDraw(CDC* pDC) override {
        draws++;
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        CPen* old = pDC->SelectObject(&pen);
        pDC->MoveTo(0, 0);
        pDC->LineTo(20, 0);
        // The pen is local, so the earlier one goes back before it is destroyed.
        pDC->SelectObject(old);
    }
    // Adds 1 for timer 7 and 0 for another id.
    void OnTimer(UINT id) override { ticks += id == 7; }
    void OnCmd() { g_log.push_back("view"); }
    void OnUpdate(CCmdUI* ui) { ui->SetCheck(2); }
    int draws = 0;
    int ticks = 0;
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
};
// kAll has both a command and an update entry here; kAppOnly has only a command entry in the
// application, which is what the default enable is tested with.
const AFX_MSGMAP_ENTRY kViewEntries[] = {ON_COMMAND(kAll, &TestView::OnCmd),
                                         ON_UPDATE_COMMAND_UI(kAll, &TestView::OnUpdate)};
const AFX_MSGMAP TestView::messageMap = {&CCmdTarget::messageMap, kViewEntries, 2};

class TestFrame : public CFrameWnd {
public:
    static constexpr const char* kClassName = "TestFrame";
    void OnCmd() { g_log.push_back("frame"); }
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
};
const AFX_MSGMAP_ENTRY kFrameEntries[] = {ON_COMMAND(kAll, &TestFrame::OnCmd),
                                          ON_COMMAND(kDocFrameApp, &TestFrame::OnCmd),
                                          ON_COMMAND(kFrameApp, &TestFrame::OnCmd)};
const AFX_MSGMAP TestFrame::messageMap = {&CFrameWnd::messageMap, kFrameEntries, 3};

class TestApp : public CWinApp {
public:
    void OnCmd() { g_log.push_back("app"); }
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
};
const AFX_MSGMAP_ENTRY kAppEntries[] = {
    ON_COMMAND(kAll, &TestApp::OnCmd), ON_COMMAND(kDocFrameApp, &TestApp::OnCmd),
    ON_COMMAND(kFrameApp, &TestApp::OnCmd), ON_COMMAND(kAppOnly, &TestApp::OnCmd)};
const AFX_MSGMAP TestApp::messageMap = {&CWinApp::messageMap, kAppEntries, 4};

const ResourceTables kNoResources{};

class Framework : public ::testing::Test {
protected:
    // The order matters: the framework is started before the template is added, and opening a
    // document makes the frame and view that the lines after it fetch.
    void SetUp() override {
        // Static, so that the argument pointers stay valid after SetUp returns.
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        AfxWinInit(1, argv, kNoResources);
        app.SetCommandLine(1, argv);
        app.AddDocTemplate(new CSingleDocTemplate(
            1, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView)));
        // A failure here leaves SetUp before frame is used, and the test body is then not run.
        ASSERT_NE(app.m_pDocTemplate->OpenDocumentFile(nullptr), nullptr);
        frame = app.m_pMainWnd;
        view = static_cast<TestView*>(frame->GetActiveView());
        frame->ShowWindow(SW_SHOW);
        static_cast<QMainWindow*>(frame->GetImpl()->widget.data())->resize(300, 200);
        // Lets the events of showing and resizing arrive now, so they don't disturb what a test
        // counts.
        QCoreApplication::processEvents();
        g_log.clear();
    }
    void TearDown() override { app.Shutdown(); }

    TestApp app;
    CFrameWnd* frame = nullptr;
    TestView* view = nullptr;
};

// Each command stops at the first object that handles it: kAll logs "view" alone although four
// objects could take it, and kNobody logs nothing, so five commands leave four names.
TEST_F(Framework, CommandsGoToViewDocumentFrameApplicationInThatOrder) {
    for (UINT id : {kAll, kDocFrameApp, kFrameApp, kAppOnly, kNobody}) {
        frame->OnCommand(id);
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"view", "doc", "frame", "app"}));
}

// An update handler decides for itself; without one, an item is enabled if some object handles its
// command and disabled if none does.
TEST_F(Framework, UpdateHandlersAndTheDefaultEnable) {
    CCmdUI handled(kAll);
    frame->UpdateCommandUI(&handled);
    EXPECT_EQ(handled.m_nCheck, 2);
    CCmdUI appOnly(kAppOnly);
    frame->UpdateCommandUI(&appOnly);
    EXPECT_TRUE(appOnly.m_bEnabled);
    CCmdUI nobody(kNobody);
    frame->UpdateCommandUI(&nobody);
    EXPECT_FALSE(nobody.m_bEnabled);
}

TEST_F(Framework, TimersTickOnTheUserInterfaceThreadUntilKilled) {
    EXPECT_EQ(view->SetTimer(7, 10), 7u);
    QElapsedTimer clock;
    clock.start();
    // Ticks are delivered by the event loop, so the test has to run it. At 10 ms a tick, 150 ms
    // has room for about 15; asking for 3 leaves slack for a busy machine.
    while (clock.elapsed() < 150) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_GE(view->ticks, 3);
    EXPECT_TRUE(view->KillTimer(7));
    // Counted after the kill, so that the next 60 ms, six periods, must add nothing.
    const int ticks = view->ticks;
    clock.restart();
    while (clock.elapsed() < 60) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(view->ticks, ticks);
}

TEST_F(Framework, TheWindowPictureIsKeptUntilInvalidatedAndRedrawnOnResize) {
    QWidget* w = view->GetImpl()->widget;
    // Settles any drawing still due, so the count taken next is a steady base.
    w->repaint();
    const int draws = view->draws;
    // A reference, so the checks below see the picture as it is after each repaint, its new size
    // included.
    QImage& surface = view->GetImpl()->surface;
    // A client context draws straight into the picture, kept across a plain paint.
    {
        CClientDC dc(view);
        dc.FillSolidRect(5, 5, 3, 3, RGB(0, 0, 255));
    }
    w->repaint();
    EXPECT_EQ(view->draws, draws) << "no redraw without invalidation";
    EXPECT_EQ(surface.pixel(6, 6), qRgb(0, 0, 255));
    // Invalidation erases with the window colour and draws again.
    view->Invalidate(TRUE);
    w->repaint();
    EXPECT_EQ(view->draws, draws + 1);
    EXPECT_EQ(surface.pixel(6, 6), qRgb(255, 255, 255));
    // This pixel lies on the line from OnDraw, so the drawing came after the erasing.
    EXPECT_EQ(surface.pixel(10, 0), qRgb(255, 0, 0));
    // Any change of size redraws everything at the new size.
    w->resize(w->width() - 10, w->height());
    w->repaint();
    EXPECT_EQ(view->draws, draws + 2);
    CRect rect;
    view->GetClientRect(&rect);
    EXPECT_EQ(surface.width(), rect.Width());
}

}  // namespace
