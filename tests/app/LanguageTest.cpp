// SPDX-License-Identifier: MIT
// The window in the user's language: German, French, Spanish, Italian,
// Dutch and Portuguese menus, status bar and dialogs from the program's
// catalogues, each menu's underlined letters its own in every language; in
// the C locale every text as described.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "AfxIds.h"
#include "InLanguage.h"
#include "Language.h"
#include "MarkedLetters.h"
#include "MazeSizes.h"
#include "ModalHook.h"
#include "ProgramFixture.h"
#include "Translate.h"
#include "resource.h"

namespace {

class Language : public ProgramTest {
protected:
    void SetUp() override {}  // the program starts in the language the test sets
    void TearDown() override {
        ProgramTest::TearDown();
        BackToC();
    }
    // As the program starts in a locale: its catalogue and Qt's language.
    void StartIn(const char* locale) {
        UseLocale(locale);
        ProgramTest::SetUp();
    }
    // Each popup's title and item texts, as shown.
    std::vector<std::pair<QString, QStringList>> Menus() {
        std::vector<std::pair<QString, QStringList>> menus;
        for (QAction* popup : Window()->menuBar()->actions()) {
            QStringList items;
            for (QAction* item : popup->menu()->actions()) {
                if (!item->isSeparator()) {
                    items << item->text();
                }
            }
            menus.push_back({popup->text(), items});
        }
        return menus;
    }
};

TEST_F(Language, EveryLanguagesMenusEachWithLettersOfTheirOwn) {
    struct Case {
        const char* locale;
        const char* file;
        const char* ready;
        const char* save;
    };
    const Case cases[] = {{"de_DE.UTF-8", "&Datei", "Bereit", "&Speichern"},
                          {"fr_FR.UTF-8", "&Fichier", "Prêt", "&Enregistrer"},
                          {"es_ES.UTF-8", "&Archivo", "Listo", "&Guardar"},
                          {"it_IT.UTF-8", "&File", "Pronto", "&Salva"},
                          {"nl_NL.UTF-8", "&Bestand", "Gereed", "Op&slaan"},
                          {"pt_PT.UTF-8", "&Ficheiro", "Pronto", "&Guardar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        StartIn(c.locale);
        const auto menus = Menus();
        ASSERT_EQ(menus.size(), 5u);
        EXPECT_EQ(menus[0].first.toStdString(), c.file);
        EXPECT_EQ(menus[0].second[0].toStdString(), c.save);
        QStringList titles;
        for (const auto& [title, items] : menus) {
            titles << title;
            EXPECT_EQ(TwiceMarked(items).toStdString(), "") << title.toStdString();
            for (const QString& item : items) {
                // Nothing left in English but the program's name.
                EXPECT_FALSE(item == "&Toolbar" || item == "&Clear" || item == "&Solve")
                    << item.toStdString();
            }
        }
        EXPECT_EQ(TwiceMarked(titles).toStdString(), "");
        EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), c.ready);
        // Print Preview's own bar: its buttons' letters are their own too.
        Command(ID_GENERATE_SIZE5);
        Command(ID_FILE_PRINT_PREVIEW);
        QCoreApplication::processEvents();
        auto* bar = Window()->findChild<QToolBar*>("previewBar", Qt::FindDirectChildrenOnly);
        ASSERT_NE(bar, nullptr);
        QStringList buttons;
        for (QAction* a : bar->actions()) {
            buttons << a->text();
        }
        EXPECT_EQ(TwiceMarked(buttons).toStdString(), "") << buttons.join(" ").toStdString();
        EXPECT_FALSE(buttons.contains("&Close")) << buttons.join(" ").toStdString();
        Command(AFX_ID_PREVIEW_CLOSE);
        ProgramTest::TearDown();
    }
}

TEST_F(Language, TheCLocaleShowsEveryTextAsDescribed) {
    StartIn("C");
    const auto menus = Menus();
    ASSERT_EQ(menus.size(), 5u);
    EXPECT_EQ(menus[0].first.toStdString(), "&File");
    EXPECT_EQ(menus[0].second[0].toStdString(), "&Save");
    EXPECT_EQ(menus[3].second[0].toStdString(), "&Clear");
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), "Ready");
}

// Every dialog laid out in every language: each label's, button's, box's
// and list's text fits the room its template gives it, so nothing is cut
// off or runs into the next control, and no letter is marked twice.
TEST_F(Language, EveryDialogsTextsFitTheirRoomInEveryLanguage) {
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                               "nl_NL.UTF-8", "pt_PT.UTF-8"}) {
        SCOPED_TRACE(locale);
        StartIn(locale);
        int dialogs = 0;
        AfxSetModalHook([&](ModalRequest& r) {
            if (r.kind == ModalRequest::FileDialog) {
                r.path = "/tmp/quenmar-language-test.png";
                return IDOK;
            }
            if ((r.kind != ModalRequest::Dialog && r.kind != ModalRequest::PrintSetup) ||
                !r.widget) {
                return IDCANCEL;
            }
            dialogs++;
            r.widget->ensurePolished();
            // Each underlined letter of the dialog its own.
            EXPECT_EQ(TwiceMarked(MarkedTexts(r.widget)).toStdString(), "")
                << r.widget->windowTitle().toStdString();
            for (QWidget* w : r.widget->findChildren<QWidget*>()) {
                const QFontMetrics fm(w->font());
                const QString what = r.widget->windowTitle() + ": " + w->objectName();
                if (auto* label = qobject_cast<QLabel*>(w)) {
                    if (label->text().isEmpty() || !label->pixmap().isNull()) {
                        continue;
                    }
                    const QString text = QString(label->text()).remove('&');
                    const int needed = fm.boundingRect(QRect(0, 0, label->width(), 10000),
                                                       Qt::TextWordWrap | Qt::AlignLeft, text)
                                           .height();
                    EXPECT_LE(needed, label->height())
                        << what.toStdString() << " " << text.toStdString();
                } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_LE(button->sizeHint().width(), button->width() + 2)
                        << what.toStdString() << " " << button->text().toStdString();
                } else if (auto* list = qobject_cast<QComboBox*>(w)) {
                    for (int k = 0; k < list->count(); k++) {
                        EXPECT_LE(fm.horizontalAdvance(list->itemText(k)) + 30, list->width())
                            << what.toStdString() << " " << list->itemText(k).toStdString();
                    }
                }
            }
            return IDCANCEL;
        });
        for (const UINT id : {ID_APP_ABOUT, ID_HELP_WEBPAGE, ID_GENERATE_BY_NUMBER,
                              ID_FILE_WORKSHEET, ID_FILE_PRINT_SETUP}) {
            Command(id);
        }
        Command(ID_GENERATE_SIZE3);
        Command(ID_FILE_EXPORT);  // a PNG: the size is asked for
        EXPECT_EQ(dialogs, 6);
        ProgramTest::TearDown();
    }
}

// Qt's own dialogs speak the language too: Save's file dialog and Print's
// print dialog in German, from Qt's translations.
TEST_F(Language, QtsOwnDialogsSpeakGerman) {
    StartIn("de_DE.UTF-8");
    QStringList saveButtons, printButtons;
    AfxSetModalHook([&](ModalRequest& r) {
        QStringList& into = r.kind == ModalRequest::FileDialog ? saveButtons : printButtons;
        if (r.widget) {
            for (QAbstractButton* b : r.widget->findChildren<QAbstractButton*>()) {
                into << QString(b->text()).remove('&');
            }
        }
        return IDCANCEL;
    });
    Command(ID_GENERATE_SIZE2);
    Command(ID_FILE_SAVE);
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(saveButtons.contains("Abbrechen")) << saveButtons.join(", ").toStdString();
    EXPECT_TRUE(saveButtons.contains("Speichern")) << saveButtons.join(", ").toStdString();
    EXPECT_TRUE(printButtons.contains("Abbrechen")) << printButtons.join(", ").toStdString();
    EXPECT_TRUE(printButtons.contains("Drucken")) << printButtons.join(", ").toStdString();
}

// A game in German and in French: the status bar's panes, the screen
// reader's lines from the first step to the exit, with the language's own
// plural of steps (French says 0 and 1 alike), and the Help texts.
TEST_F(Language, AGameIsShownAndSaidInTheReadersLanguage) {
    struct Case {
        const char* locale;
        const char* pane;
        const char* difficulty;
        const char* made;
        const char* wall;
        const char* back;
        const char* whereAtStart;
        const char* solved;
        const char* steps;
        const char* shown;
        const char* help;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "Labyrinth 1134, Größe 1", "Schwierigkeit 2 von 10",
         "Labyrinth der Größe 1, Nummer 1134, 80 Räume, Schwierigkeit 2 von 10", "Wand",
         "zurück, Mitte, offen hinaus",
         "Mitte, offen hinaus, 0 Schritte gegangen, 20 Schritte bis zum Ausgang", "Gelöst! ",
         " s, 22 Schritte", "Lösung gezeigt", "Quenmar-Anleitung"},
        {"fr_FR.UTF-8", "Labyrinthe 1134, taille 1", "Difficulté 2 sur 10",
         "Labyrinthe de taille 1, numéro 1134, 80 salles, difficulté 2 sur 10", "mur",
         "retour, centre, ouvert dehors",
         "centre, ouvert dehors, 0 pas fait, 20 pas jusqu'à la sortie", "Résolu ! ", " s, 22 pas",
         "Solution affichée", "Instructions de Quenmar"},
        {"C", "Maze 1134, size 1", "Difficulty 2 of 10",
         "Size 1 maze, number 1134, 80 rooms, difficulty 2 of 10", "wall", "back, centre, open out",
         "centre, open out, 0 steps taken, 20 steps to the exit", "Solved! ", " s, 22 steps",
         "Solution shown", "Quenmar Instructions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        StartIn(c.locale);
        std::vector<std::string> boxes;
        AfxSetModalHook([&](ModalRequest& r) {
            boxes.push_back(r.caption + "|" + r.text);
            return IDOK;
        });
        View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
        AfxIdleUpdate();
        EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(4), c.pane);
        EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(5), c.difficulty);
        EXPECT_EQ(LastSaid(), c.made);
        CZelViewProbe::Maze(*View()).Solve();
        QTest::keyClick(ViewWidget(), Qt::Key_W);
        EXPECT_EQ(LastSaid(), c.whereAtStart);
        QTest::keyClick(ViewWidget(), Qt::Key_Left);
        EXPECT_EQ(LastSaid(), c.wall);
        QTest::keyClick(ViewWidget(), Qt::Key_Up);
        QTest::keyClick(ViewWidget(), Qt::Key_Down);
        EXPECT_EQ(LastSaid(), c.back);
        QTest::keyClick(ViewWidget(), Qt::Key_Up);
        for (int i = 0; i < View()->GetMaze().m_nPathLen - 2; i++) {
            KeyAlongRoute(i);
        }
        // The time, then the steps: the 20 of the route and the two of the
        // step out and back.
        const std::string solved = LastSaid();
        EXPECT_EQ(solved.rfind(c.solved, 0), 0u) << solved;
        EXPECT_EQ(solved.substr(solved.size() - std::strlen(c.steps)), c.steps) << solved;
        EXPECT_EQ(solved, Frame()->GetMessageText());
        Command(ID_MAZE_SOLVE);
        TickThroughRoute();
        EXPECT_EQ(LastSaid(), c.shown);
        Command(ID_HELP_INSTRUCTIONS);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind(std::string(c.help) + "|", 0), 0u) << boxes[0];
        ProgramTest::TearDown();
    }
}

// The status bar's panes are as wide as their widest text in every language:
// the largest number, size 9, each style with the window's loops, and the
// hardest difficulty.
TEST_F(Language, TheStatusPanesHoldTheirWidestTextInEveryLanguage) {
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                               "nl_NL.UTF-8", "pt_PT.UTF-8"}) {
        SCOPED_TRACE(locale);
        StartIn(locale);
        for (const MazeStyle style : kMazeStyles) {
            View()->ShowMazeFromNumber(MazeRingsOfSize(9), 4294967295u, MazeKind{style, 33});
            AfxIdleUpdate();
            for (const int pane : {4, 5}) {
                const QString text =
                    QString::fromStdString(Frame()->m_wndStatusBar.GetPaneText(pane));
                bool found = false;
                for (QLabel* label : Window()->statusBar()->findChildren<QLabel*>()) {
                    if (label->accessibleName() == text || label->text() == text) {
                        found = true;
                        // The room the pane draws its text in.
                        const int room = label->sizeHint().width() - 2 * label->frameWidth() - 6;
                        EXPECT_GE(room, label->fontMetrics().horizontalAdvance(text))
                            << text.toStdString();
                    }
                }
                EXPECT_TRUE(found) << text.toStdString();
            }
        }
        ProgramTest::TearDown();
    }
}

}  // namespace
