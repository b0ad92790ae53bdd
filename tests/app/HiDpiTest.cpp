// SPDX-License-Identifier: MIT
// The program on a display of twice the usual density: pictures at device
// pixels, toolbar images sharp at two and three times.
#include <QScreen>
#include <QToolBar>
#include <algorithm>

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
    // pixels wide, with nothing in between but the two colours, from the top
    // down to the centre disc, where the trail's head waits.
    int wallRun = 0, longest = 0;
    for (int y = 0; y < 280; y++) {
        const QRgb c = picture.pixel(400, y);
        wallRun = c == qRgb(255, 128, 64) ? wallRun + 1 : 0;
        longest = std::max(longest, wallRun);
        ASSERT_TRUE(c == qRgb(255, 128, 64) || c == picture.pixel(0, 0)) << y;
    }
    EXPECT_GE(longest, 5);
}

// At two and three times, each toolbar image is the same design: every
// pixel of a block is its own pixel's colour or a neighbour's, never a blend,
// and diagonals are smoothed rather than left as blocks.
TEST_F(ProgramTest, ToolbarImagesAreSharpAtTwoAndThreeTimes) {
    for (const int times : {2, 3}) {
        int smoothed = 0;
        for (QAction* action : Window()->findChild<QToolBar*>()->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const UINT id = action->data().toUInt();
            const QImage one = action->icon().pixmap(QSize(16, 15), 1.0).toImage();
            const QImage big = action->icon().pixmap(QSize(16, 15), times).toImage();
            ASSERT_EQ(big.size(), QSize(16, 15) * times) << id;
            auto near = [&](int x, int y) {
                return one.pixel(std::clamp(x, 0, 15), std::clamp(y, 0, 14));
            };
            for (int y = 0; y < big.height(); y++) {
                for (int x = 0; x < big.width(); x++) {
                    const int sx = x / times, sy = y / times;
                    const QRgb c = big.pixel(x, y);
                    bool ofTheDesign = false;
                    for (int dy = -1; dy <= 1; dy++) {
                        for (int dx = -1; dx <= 1; dx++) {
                            ofTheDesign = ofTheDesign || c == near(sx + dx, sy + dy);
                        }
                    }
                    ASSERT_TRUE(ofTheDesign) << id << " at " << x << "," << y << " of " << times;
                    smoothed += c != one.pixel(sx, sy);
                }
            }
        }
        EXPECT_GT(smoothed, 0) << "at " << times << " times the images are only blown up";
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
