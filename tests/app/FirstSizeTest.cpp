// SPDX-License-Identifier: MIT
// The window's first size on a wide screen, in every language: 800 pixels
// wide where the status bar's texts fit, as in English, and wider where a
// language's longer words need it, so that no pane is cut short beside a
// win's message.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <clocale>
#include <string>
#include <utility>
#include <vector>

#include "InLanguage.h"
#include "MazeSizes.h"
#include "ProgramFixture.h"
#include "Translate.h"

namespace {

class FirstSize : public ProgramTest {
protected:
    void SetUp() override {}
    void TearDown() override {
        ProgramTest::TearDown();
        BackToC();
    }
    // The program as it first starts in a locale, at the size it makes.
    void StartIn(const char* locale) {
        UseLocale(locale);
        static QTemporaryDir s_config;
        qputenv("XDG_CONFIG_HOME", s_config.path().toUtf8());
        QDir(s_config.path()).removeRecursively();
        QDir().mkpath(s_config.path());
        ASSERT_TRUE(Start({}, false));
    }
};

TEST_F(FirstSize, EveryPaneHoldsItsWidestTextBesideAWinsMessage) {
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                               "nl_NL.UTF-8", "pt_PT.UTF-8"}) {
        SCOPED_TRACE(locale);
        StartIn(locale);
        if (std::string(locale) == "C") {
            EXPECT_EQ(Window()->width(), 800) << "English keeps the first size it always had";
        }
        for (const MazeStyle style : kMazeStyles) {
            View()->ShowMazeFromNumber(MazeRingsOfSize(9), 4294967295u, MazeKind{style, 33});
            AfxIdleUpdate();
            const std::string time = AfxFormat(AfxTr("%d min %d s"), 1, 5);
            Frame()->SetMessageText(
                AfxFormat(AfxTrPlural("Solved! %s, %d step", "Solved! %s, %d steps", 150),
                          time.c_str(), 150)
                    .c_str());
            QApplication::processEvents();
            Window()->statusBar()->layout()->activate();
            for (QLabel* label : Window()->statusBar()->findChildren<QLabel*>()) {
                const QString text = label->text();
                if (text.isEmpty() || !label->isVisible()) {
                    continue;
                }
                // The program's own panes draw inside a margin; the message
                // pane is a plain label.
                const bool ownPane = !label->accessibleName().isEmpty();
                const int room = label->contentsRect().width() - (ownPane ? 6 : 0);
                EXPECT_GE(room, label->fontMetrics().horizontalAdvance(text))
                    << text.toStdString() << " at " << Window()->width();
            }
        }
        ProgramTest::TearDown();
    }
}

// A menu item's prompt that English shows whole in the message pane at the
// first size is shown whole in every language.
TEST_F(FirstSize, EveryPromptEnglishShowsWholeIsWholeInEveryLanguage) {
    // Each item's prompt and whether it fits the message pane, as shown.
    auto prompts = [this]() {
        std::vector<std::pair<QString, bool>> fits;
        QApplication::processEvents();
        Window()->statusBar()->layout()->activate();
        QLabel* pane = Window()->statusBar()->findChild<QLabel*>(QStringLiteral("pane0"));
        for (QAction* popup : Window()->menuBar()->actions()) {
            for (QAction* item : popup->menu()->actions()) {
                if (!item->isSeparator()) {
                    const QString tip = item->statusTip();
                    fits.push_back({tip, pane->fontMetrics().horizontalAdvance(tip) <=
                                             pane->contentsRect().width()});
                }
            }
        }
        return fits;
    };
    StartIn("C");
    const auto english = prompts();
    ProgramTest::TearDown();
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                               "nl_NL.UTF-8", "pt_PT.UTF-8"}) {
        SCOPED_TRACE(locale);
        StartIn(locale);
        const auto shown = prompts();
        ASSERT_EQ(shown.size(), english.size());
        for (size_t i = 0; i < shown.size(); i++) {
            if (english[i].second) {
                EXPECT_TRUE(shown[i].second) << shown[i].first.toStdString() << " (in English "
                                             << english[i].first.toStdString() << ")";
            }
        }
        ProgramTest::TearDown();
    }
}

}  // namespace

// A screen wider than any first window, as the offscreen platform's is not.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    QFile config(dir.filePath("screens.json"));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
                          "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96,
                          "dpr": 1}]})") < 0) {
        return 1;
    }
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
