// The program on a display of twice the usual density: pictures at device
// pixels, toolbar images doubled pixel for pixel.
#include <QScreen>
#include <QToolBar>

#include "ProgramFixture.h"
#include "resource.h"

namespace {

TEST_F(ProgramTest, ThePictureIsDrawnAtDevicePixels) {
    ASSERT_EQ(ViewWidget()->devicePixelRatioF(), 2.0);
    SetClientSize(400, 300);
    CRect rect;
    View()->GetClientRect(&rect);
    EXPECT_EQ(rect.Width(), 800);
    EXPECT_EQ(rect.Height(), 600);
    Command(ID_GENERATE_SIZE9);
    const QImage picture = Paint();
    EXPECT_EQ(picture.size(), QSize(800, 600));
    // The 700 units fill the 600 device pixels: walls 6 * 600 / 700 = 5
    // pixels wide, with nothing in between but the two colours.
    int wallRun = 0, longest = 0;
    for (int y = 0; y < 300; y++) {
        const QRgb c = picture.pixel(400, y);
        wallRun = c == qRgb(255, 128, 64) ? wallRun + 1 : 0;
        longest = std::max(longest, wallRun);
        ASSERT_TRUE(c == qRgb(255, 128, 64) || c == picture.pixel(0, 0)) << y;
    }
    EXPECT_GE(longest, 5);
}

TEST_F(ProgramTest, ToolbarImagesDoubleWithoutBlur) {
    for (QAction* action : Window()->findChild<QToolBar*>()->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QImage one = action->icon().pixmap(QSize(16, 15), 1.0).toImage();
        const QImage two = action->icon().pixmap(QSize(16, 15), 2.0).toImage();
        ASSERT_EQ(two.size(), QSize(32, 30)) << action->data().toUInt();
        for (int y = 0; y < 30; y++) {
            for (int x = 0; x < 32; x++) {
                ASSERT_EQ(two.pixel(x, y), one.pixel(x / 2, y / 2))
                    << action->data().toUInt() << " at " << x << "," << y;
            }
        }
    }
}

// On a dense screen the first size, and a place remembered from a larger
// screen, are cut to the screen's free area: the status bar stays in reach.
TEST_F(ProgramTest, TheWindowFitsTheScreenItOpensOn) {
    auto fits = [this](const char* when) {
        const QRect free = Window()->screen()->availableGeometry();
        EXPECT_TRUE(free.contains(Window()->frameGeometry()))
            << when << ": " << Window()->frameGeometry().width() << "x"
            << Window()->frameGeometry().height() << " at " << Window()->frameGeometry().x() << ","
            << Window()->frameGeometry().y() << " on " << free.width() << "x" << free.height();
    };
    ASSERT_TRUE(Start({}, false));
    fits("first start");
    EXPECT_LT(Window()->width(), 800) << "the first size is cut, not kept";

    // A place from a screen three times as large.
    Window()->setGeometry(900, 700, 2400, 1800);
    QCoreApplication::processEvents();
    AfxGetApp()->WriteProfileString("Settings", "WindowPlacement",
                                    Frame()->GetWindowPlacement().c_str());
    ASSERT_TRUE(Start({}, false));
    fits("remembered place");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
