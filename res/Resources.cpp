// SPDX-License-Identifier: MIT
// Quenmar's resources: menu, accelerators, toolbar and its images, strings,
// the icon and the two dialog templates.
#include "Resources.h"

#include <iterator>

#include "QuenmarVersion.h"
#include "Translate.h"
#include "resource.h"

namespace {

// The tables are laid out by hand, as a resource script is: clang-format
// leaves them alone.
// clang-format off

constexpr MenuItemRes kFileItems[] = {
    {ID_FILE_SAVE, N_("&Save\tCtrl+S")},
    {0, nullptr},
    {ID_FILE_PRINT, N_("&Print...\tCtrl+P")},
    {ID_FILE_PRINT_PREVIEW, N_("Print Pre&view")},
    {ID_FILE_PRINT_SETUP, N_("P&rint Setup...")},
    {0, nullptr},
    {ID_APP_EXIT, N_("E&xit")},
    {0, nullptr},
    {ID_FILE_EXPORT, N_("&Export...\tCtrl+E")},
    {ID_FILE_WORKSHEET, N_("&Worksheet...")},
};
// A row with id 0 and a null label is a separator in these menu tables, so a real command can't
// have the id 0. The toolbar and status bar commands aren't defined in resource.h but come from
// the framework's ids, while High Contrast Colours is the program's own command.
constexpr MenuItemRes kViewItems[] = {
    {ID_VIEW_TOOLBAR, N_("&Toolbar")},
    {ID_VIEW_STATUS_BAR, N_("&Status Bar")},
    {0, nullptr},
    {ID_VIEW_HIGH_CONTRAST, N_("&High Contrast Colours")},
};
// The part of a label after the tab is the item's key, here a plain digit without Ctrl: the size 5
// item is marked at its 5 and also answers to the key 5. Marked letters have to stay unique within
// a popup, or choosing by letter becomes ambiguous; taken here are 1 to 9, n, P, x, s, L, b, U and
// o. The first four styles are alternatives to one another, while the loops combine with a style,
// as the pane text "many branches, 33% loops" shows.
constexpr MenuItemRes kGenerateItems[] = {
    {ID_GENERATE_SIZE1, N_("size &1 maze\t1")}, {ID_GENERATE_SIZE2, N_("size &2 maze\t2")},
    {ID_GENERATE_SIZE3, N_("size &3 maze\t3")}, {ID_GENERATE_SIZE4, N_("size &4 maze\t4")},
    {ID_GENERATE_SIZE5, N_("size &5 maze\t5")}, {ID_GENERATE_SIZE6, N_("size &6 maze\t6")},
    {ID_GENERATE_SIZE7, N_("size &7 maze\t7")}, {ID_GENERATE_SIZE8, N_("size &8 maze\t8")},
    {ID_GENERATE_SIZE9, N_("size &9 maze\t9")},
    {0, nullptr},
    {ID_GENERATE_BY_NUMBER, N_("Maze by &number...")},
    {ID_GENERATE_PREVIOUS, N_("&Previous maze")},
    {ID_GENERATE_NEXT, N_("Ne&xt maze")},
    {0, nullptr},
    {ID_STYLE_CLASSIC, N_("Classic &style")},
    {ID_STYLE_CORRIDORS, N_("&Long corridors")},
    {ID_STYLE_BRANCHES, N_("Many &branches")},
    {ID_STYLE_UNIFORM, N_("&Uniform")},
    {ID_STYLE_LOOPS, N_("With l&oops")},
};
// Clear and Solve have ids of their own here, different from ID_BUTTON_CLEAR and ID_BUTTON_SOLVE
// on the toolbar, so a change to either command has to consider both ids. Ctrl+Z and Ctrl+Y are
// given by these labels alone: the accelerator table has no row for Undo, and its row for Redo is
// a different key.
constexpr MenuItemRes kMazeItems[] = {
    {ID_MAZE_CLEAR, N_("&Clear")},
    {ID_MAZE_SOLVE, N_("&Solve")},
    {0, nullptr},
    {ID_MAZE_UNDO, N_("&Undo\tCtrl+Z")},
    {ID_MAZE_REDO, N_("&Redo\tCtrl+Y")},
};
// Three dots mark the items that open a box. They are for the eye: the accessibility tests expect
// a screen reader to get the name without them, so "&About Quenmar..." is heard as "About
// Quenmar".
constexpr MenuItemRes kHelpItems[] = {
    {ID_HELP_INSTRUCTIONS, N_("&Instructions...\tF1")},
    {ID_HELP_TERMS, N_("&Terms of use...")},
    {ID_HELP_WEBPAGE, N_("&Web Page...")},
    {ID_APP_ABOUT, N_("&About Quenmar...")},
    {0, nullptr},
    {ID_HELP_KEYS, N_("&Keyboard and Play...")},
};
// Popups stand on the menu bar in this order. The counts come from std::size, so adding an item to
// a popup's table needs no change here; the marked letters F, V, G, M and H must stay distinct.
constexpr MenuPopupRes kMainMenuPopups[] = {
    {N_("&File"), kFileItems, std::size(kFileItems)},
    {N_("&View"), kViewItems, std::size(kViewItems)},
    {N_("&Generate"), kGenerateItems, std::size(kGenerateItems)},
    {N_("&Maze"), kMazeItems, std::size(kMazeItems)},
    {N_("&Help"), kHelpItems, std::size(kHelpItems)},
};
// IDR_MAINFRAME is the key of the main window's entry in several tables at once: menu,
// accelerators, toolbar, bitmap, string and icon. The lookups don't clash because each kind of
// resource has its own table.
constexpr MenuRes kMenus[] = {{IDR_MAINFRAME, kMainMenuPopups, std::size(kMainMenuPopups)}};

// Ctrl+Q quits, as everywhere on a Linux desktop.
constexpr AccelRes kMainAccels[] = {
    {'S', ID_FILE_SAVE}, {'P', ID_FILE_PRINT}, {'Z', ID_MAZE_REDO, true}, {'Q', ID_APP_EXIT}};
// Ctrl+S and Ctrl+P are also in the File menu's labels, and the menu items carry those keys as
// their own bindings. Qt treats two equal shortcuts in one window as ambiguous and runs neither,
// so these rows must not end up as second shortcuts; the accessibility tests look for that. Ctrl+Q
// has no label in the menu, so its row here is what defines it. The extra flag on Z tells Redo's
// key from the plain Ctrl+Z of Undo.
constexpr AccelTableRes kAccels[] = {{IDR_MAINFRAME, kMainAccels, std::size(kMainAccels)}};

// The order decides which image a button gets: the buttons take the images from left to right, and
// a separator takes none. Solve is the eleventh button, after Clear and nine sizes, so it shows
// image 10 counted from 0, which starts at x = 160. Moving a button therefore means moving its
// image in kToolBarRows too. Print and About share their ids with the menu; Clear, Solve and the
// sizes have ids of their own.
constexpr unsigned kToolBarItems[] = {
    ID_BUTTON_CLEAR, ID_SEPARATOR,    ID_BUTTON_SIZE1, ID_BUTTON_SIZE2, ID_BUTTON_SIZE3,
    ID_BUTTON_SIZE4, ID_BUTTON_SIZE5, ID_BUTTON_SIZE6, ID_BUTTON_SIZE7, ID_BUTTON_SIZE8,
    ID_BUTTON_SIZE9, ID_SEPARATOR,    ID_BUTTON_SOLVE, ID_SEPARATOR,    ID_FILE_PRINT,
    ID_APP_ABOUT,
};
// 16 and 15 are the width and height of one button's image, not of the whole strip. The first id
// names the toolbar and the last one the bitmap its images are cut from, which here happen to be
// the same number.
constexpr ToolBarRes kToolBars[] = {
    {IDR_MAINFRAME, 16, 15, kToolBarItems, std::size(kToolBarItems), IDR_MAINFRAME}};

// Thirteen 16 x 15 images side by side: the sheet, the digits 1 to 9, the
// striped solve bar, the printer and the question mark. '.' is the button face.
constexpr const char* kToolBarRows[] = {
    "................" "................" "................" "................" "................" "................" "................"
        "................" "................" "................" "......aaaa......" "................" "................",
    "...0000000......" "................" "................" "................" "................" "................" "................"
        "................" "................" "................" "......aaaa......" "....00000000...." ".....000000.....",
    "...0fffff00....." "................" "................" "................" "................" "................" "................"
        "................" "................" "................" "......aaaa......" "....0ffffff0...." "....0bbbbbb0....",
    "...0fffff0f0...." ".......00......." "......0000......" "......0000......" "........00......" ".....000000....." ".......000......"
        ".....000000....." "......0000......" "......0000......" "......cccc......" "....0f0000f0...." "...0bb0000bb0...",
    "...0fffff0ff0..." "......000......." ".....00..00....." ".....00..00....." ".......000......" ".....00........." "......00........"
        ".........00....." ".....00..00....." ".....00..00....." "......cccc......" "....0ffffff0...." "...0bb0..0bb0...",
    "...0fffff00000.." ".....0000......." ".........00....." ".........00....." "......0000......" ".....00........." ".....00........."
        "........00......" ".....00..00....." ".....00..00....." "......cccc......" "..000000000000.." "....00..0bb0....",
    "...0fffffffff0.." ".......00......." "........00......" ".......000......" ".....00.00......" ".....00000......" ".....00000......"
        "........00......" "......0000......" ".....00..00....." "......cccc......" ".07777777777770." ".......0bb0.....",
    "...0fffffffff0.." ".......00......." ".......00......." ".........00....." ".....00.00......" ".........00....." ".....00..00....."
        ".......00......." ".....00..00....." "......00000....." "......aaaa......" ".0777777777aa70." "......0bb0......",
    "...0fffffffff0.." ".......00......." "......00........" ".........00....." ".....000000....." ".........00....." ".....00..00....."
        ".......00......." ".....00..00....." ".........00....." "......aaaa......" ".07777777777770." "......0bb0......",
    "...0fffffffff0.." ".......00......." ".....00........." ".........00....." "........00......" ".........00....." ".....00..00....."
        "......00........" ".....00..00....." ".........00....." "......aaaa......" ".08888888888880." "......0000......",
    "...0fffffffff0.." ".......00......." ".....00........." ".....00..00....." "........00......" ".....00..00....." ".....00..00....."
        "......00........" ".....00..00....." "........00......" "......aaaa......" ".00000000000000." "................",
    "...0fffffffff0.." ".....000000....." ".....000000....." "......0000......" "........00......" "......0000......" "......0000......"
        "......00........" "......0000......" "......000......." "......cccc......" "...0ffffffff0..." "......0000......",
    "...0fffffffff0.." "................" "................" "................" "................" "................" "................"
        "................" "................" "................" "......cccc......" "...0f000000f0..." "......0bb0......",
    "...00000000000.." "................" "................" "................" "................" "................" "................"
        "................" "................" "................" "......cccc......" "...0ffffffff0..." "......0bb0......",
    "................" "................" "................" "................" "................" "................" "................"
        "................" "................" "................" "......cccc......" "...0000000000..." "......0000......",
};
// The width is 13 images of 16 pixels, 208, and the height is the number of rows, which is passed
// by hand and not with std::size. In kToolBarRows adjacent literals join into one string, so a
// comma may stand only after the thirteenth piece of a row: one missing would fuse two rows, one
// too many would split a row. A new button needs 16 more characters in all 15 rows and a width of
// 224, and the compiler checks none of this.
constexpr BitmapRes kBitmaps[] = {{IDR_MAINFRAME, 208, 15, kToolBarRows}};

// By the MFC convention a command's string is the status bar text, then a newline, then the
// tooltip; a string without a newline, such as that of ID_MAZE_SOLVE, has no tooltip part. N_
// marks a text for extraction by gettext and leaves it untranslated in the table, since a
// constexpr table can't hold the result of a lookup at run time. A translation has to keep the
// newline. The lock-key panes' CAP, NUM and SCRL are left unmarked, so they aren't offered to
// translators.
constexpr StringRes kStrings[] = {
    {IDR_MAINFRAME, "Quenmar 3.0\n\n\n\n\n\n"},
    {AFX_IDS_APP_TITLE, "Zel212"},
    {AFX_IDS_IDLEMESSAGE, N_("Ready")},
    {ID_BUTTON_SIZE1, N_("Generate size 1 maze\nGenerate size 1 maze")},
    {ID_BUTTON_SIZE2, N_("Generate size 2 maze\nGenerate size 2 maze")},
    {ID_BUTTON_SIZE3, N_("Generate size 3 maze\nGenerate size 3 maze")},
    {ID_BUTTON_SIZE4, N_("Generate size 4 maze\nGenerate size 4 maze")},
    {ID_BUTTON_SIZE5, N_("Generate size 5 maze\nGenerate size 5 maze")},
    {ID_BUTTON_SIZE6, N_("Generate size 6 maze\nGenerate size 6 maze")},
    {ID_BUTTON_SIZE7, N_("Generate size 7 maze\nGenerate size 7 maze")},
    {ID_BUTTON_SIZE8, N_("Generate size 8 maze\nGenerate size 8 maze")},
    {ID_BUTTON_SIZE9, N_("Generate size 9 maze\nGenerate size 9 maze")},
    {ID_BUTTON_SOLVE, N_("Show or hide the solution\nShow or hide the solution")},
    {ID_BUTTON_CLEAR, N_("Clear the maze\nClear the maze")},
    {ID_MAZE_SOLVE, N_("Show or hide the solution")},
    {ID_GENERATE_SIZE1, N_("Generate size 1 maze")},
    {ID_GENERATE_SIZE2, N_("Generate size 2 maze")},
    {ID_GENERATE_SIZE3, N_("Generate size 3 maze")},
    {ID_GENERATE_SIZE4, N_("Generate size 4 maze")},
    {ID_GENERATE_SIZE5, N_("Generate size 5 maze")},
    {ID_GENERATE_SIZE6, N_("Generate size 6 maze")},
    {ID_GENERATE_SIZE7, N_("Generate size 7 maze")},
    {ID_GENERATE_SIZE8, N_("Generate size 8 maze")},
    {ID_GENERATE_SIZE9, N_("Generate size 9 maze")},
    {ID_MAZE_CLEAR, N_("Clear the maze")},
    {ID_HELP_INSTRUCTIONS, N_("Display instructions")},
    {ID_HELP_TERMS, N_("Display terms of use")},
    {ID_HELP_WEBPAGE, N_("Display web page information")},
    {ID_HELP_KEYS, N_("The keys, and how to solve a maze yourself\nKeyboard and Play")},
    {ID_GENERATE_BY_NUMBER, N_("Make again the maze with a given number\nMaze by Number")},
    // TRANSLATORS: the widest text the maze's status pane shows, which sizes
    // it: the largest number and size, the style with the longest words and
    // the window's loops, written as the pane writes them.
    // xgettext:no-c-format
    {ID_INDICATOR_MAZE, N_("Maze 4294967295, size 9, many branches, 33% loops")},
    {ID_GENERATE_PREVIOUS, N_("Go back to the maze shown before this one\nPrevious Maze")},
    {ID_GENERATE_NEXT, N_("Go forward again to the maze left by Previous Maze\nNext Maze")},
    {ID_STYLE_CLASSIC, N_("Grow new mazes the classic way: long passages with branches\nClassic Style")},
    {ID_STYLE_CORRIDORS, N_("Grow new mazes as long winding corridors with few dead ends\nLong Corridors")},
    {ID_STYLE_BRANCHES, N_("Grow new mazes as a bush of many short dead ends\nMany Branches")},
    {ID_STYLE_UNIFORM, N_("Grow new mazes with every maze of the size equally likely\nUniform")},
    {ID_STYLE_LOOPS, N_("Open a third of the dead ends of new mazes into loops: more than one way through\nWith Loops")},
    // TRANSLATORS: the widest text of the difficulty's pane, which sizes it.
    {ID_INDICATOR_DIFFICULTY, N_("Difficulty 10 of 10")},
    {ID_MAZE_UNDO, N_("Take back the last step of the trail or change of maze\nUndo")},
    {ID_MAZE_REDO, N_("Do again what Undo took back\nRedo")},
    {ID_FILE_SAVE, N_("Save the active document\nSave")},
    {ID_FILE_EXPORT, N_("Write the maze on show as a PNG picture, an SVG drawing or a PDF page\nExport")},
    {ID_FILE_WORKSHEET, N_("Print or save a worksheet of mazes with their answers\nWorksheet")},
    {ID_FILE_PRINT_SETUP, N_("Change the printer and printing options\nPrint Setup")},
    {ID_FILE_PRINT, N_("Print the active document\nPrint")},
    {ID_FILE_PRINT_PREVIEW, N_("Display full pages\nPrint Preview")},
    {ID_APP_ABOUT, N_("Display program information, version number and copyright\nAbout")},
    {ID_APP_EXIT, N_("Quit the application\nExit")},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_VIEW_TOOLBAR, N_("Show or hide the toolbar")},
    {ID_VIEW_STATUS_BAR, N_("Show or hide the status bar\nToggle StatusBar")},
    {ID_VIEW_HIGH_CONTRAST,
     N_("Draw the maze in colours every eye can tell apart\nHigh Contrast Colours")},
};

// Red arcs of a round maze on black: four rings, each broken by doorways.
constexpr IconArcRes kIconArcs[] = {
    {0.22, 40, 300},  {0.44, 100, 150}, {0.44, 280, 140}, {0.66, 10, 110},
    {0.66, 150, 190}, {0.88, 20, 320},
};
// The colours are COLORREF values, with red in the lowest byte: 0x000000FF is pure red, where the
// usual RRGGBB reading would make it blue. The first colour is the black ground and the second the
// arcs.
constexpr IconRes kIcons[] = {
    {IDR_MAINFRAME, 0x00000000, 0x000000FF, 0.12, kIconArcs, std::size(kIconArcs)}};

// These are Win32 style bits under local names. The low 16 bits belong to the kind of control and
// the high bits are common to all windows. Left alignment is zero, so it adds nothing to the sum
// and is written for the reader.
constexpr unsigned kStaticLeft = 0x0000;
// On a static text this makes an ampersand show as it is, where it would otherwise mark the next
// letter. It has the same value as kAutoHScroll, so it must not be put on an edit box.
constexpr unsigned kNoPrefix = 0x0080;
// Starts a new group of controls; in a Win32 dialog the arrow keys move within a group and stop at
// the next one.
constexpr unsigned kGroup = 0x00020000;
// Lets the Tab key stop at the control. Static texts go without it, as there is nothing to do on
// them.
constexpr unsigned kTabStop = 0x00010000;
constexpr unsigned kBorder = 0x00800000;
// For edit boxes: the text scrolls sideways when it is longer than the box. The bit is the same
// 0x0080 that means kNoPrefix on a static text, so the kind of control decides how it is read.
constexpr unsigned kAutoHScroll = 0x0080;

// A row gives the kind, id, text, then x, y, width and height in dialog units, the style and, for
// an icon, the id of its resource. The version line is one literal joined at compile time, so
// QUENMAR_VERSION has to be a string literal macro. That line isn't marked for translation, and
// kNoPrefix keeps an ampersand in it from being taken for a marker.
constexpr ControlRes kAboutControls[] = {
    {ControlKind::Icon, IDC_STATIC, nullptr, 11, 17, 20, 20, 0, IDR_MAINFRAME},
    {ControlKind::Static, IDC_STATIC, "Quenmar Version " QUENMAR_VERSION, 40, 10, 119, 8,
     kStaticLeft | kGroup | kNoPrefix},
    {ControlKind::DefButton, IDOK, N_("OK"), 178, 7, 50, 14, kGroup | kTabStop},
};
// The default button is Cancel, as there is nothing to accept in this box. Each address box is
// directly followed by the button that opens it, and the tests expect the box to be named after
// that button, "MSIE web address", and not after the paragraph above. The email box is named by
// the static text before it, so that text has to stay in front of it.
constexpr ControlRes kWebPageControls[] = {
    {ControlKind::DefButton, IDCANCEL, N_("Cancel"), 186, 115, 50, 15, kTabStop},
    {ControlKind::Static, IDC_STATIC,
     N_("Please visit the Quenmar web page to check the availability of version upgrades or "
     "download other shareware.  Please click the MSIE button to launch Microsoft Internet "
     "Explorer or the Chrome button to launch Google Chrome."),
     7, 7, 229, 37, kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_URL1, nullptr, 7, 50, 168, 15, kBorder | kTabStop | kAutoHScroll},
    {ControlKind::Button, IDC_BUTTON_MSIE, N_("MSIE"), 186, 50, 50, 15, kTabStop},
    {ControlKind::Edit, IDC_EDIT_URL2, nullptr, 7, 70, 168, 15, kBorder | kTabStop | kAutoHScroll},
    {ControlKind::Button, IDC_BUTTON_CHROME, N_("Chrome"), 186, 70, 50, 15, kTabStop},
    {ControlKind::Static, IDC_STATIC, N_("Please email questions or comments to:"), 7, 100, 138, 10,
     kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_EMAIL, nullptr, 7, 115, 168, 15, kBorder | kTabStop | kAutoHScroll},
};
// A label stands directly before its box because its marked letter takes the keyboard there: Alt+N
// from "&Number:" goes to IDC_EDIT_NUMBER. Labels are 10 units high and boxes 14, so a label
// starts 2 lower to look centred: 40 beside 38. The style list is a single text with one entry a
// line, in the order of the style commands in the Generate menu; a translation must keep the four
// lines and their order. Loops are a percentage of their own, so they aren't an entry of the list.
constexpr ControlRes kMazeNumberControls[] = {
    {ControlKind::Static, IDC_STATIC,
     N_("Every maze has a number. The same size, style and number make the same maze, here "
     "and with quenmar-cli --size SIZE --style STYLE --seed NUMBER."),
     7, 7, 176, 26, kStaticLeft | kGroup},
    {ControlKind::Static, IDC_STATIC, N_("&Size (1 to 9):"), 7, 40, 60, 10, kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_SIZE, nullptr, 70, 38, 30, 14, kBorder | kTabStop},
    {ControlKind::Static, IDC_STATIC, N_("&Number:"), 7, 60, 60, 10, kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_NUMBER, nullptr, 70, 58, 80, 14, kBorder | kTabStop | kAutoHScroll},
    {ControlKind::Static, IDC_STATIC, N_("St&yle:"), 7, 80, 60, 10, kStaticLeft | kGroup},
    {ControlKind::ComboList, IDC_COMBO_STYLE, N_("classic\nlong corridors\nmany branches\nuniform"),
     70, 78, 113, 14, kTabStop},
    {ControlKind::Static, IDC_STATIC, N_("&Loops (0 to 100%):"), 7, 100, 62, 10, kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_LOOPS, nullptr, 70, 98, 30, 14, kBorder | kTabStop},
    {ControlKind::DefButton, IDOK, N_("OK"), 79, 122, 50, 14, kGroup | kTabStop},
    {ControlKind::Button, IDCANCEL, N_("Cancel"), 133, 122, 50, 14, kTabStop},
};
// The limits 16 and 8192 are only words in the label; nothing in this table holds the typed number
// to them. If the accepted range changes, this text and its translations have to change with it.
constexpr ControlRes kExportPixelsControls[] = {
    {ControlKind::Static, IDC_STATIC, N_("&Pixels across (16 to 8192):"), 7, 9, 100, 10,
     kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_PIXELS, nullptr, 110, 7, 40, 14, kBorder | kTabStop},
    {ControlKind::DefButton, IDOK, N_("OK"), 46, 30, 50, 14, kGroup | kTabStop},
    {ControlKind::Button, IDCANCEL, N_("Cancel"), 100, 30, 50, 14, kTabStop},
};
// The entries of a list are known by position, and position isn't value: in the size list entry 0
// is size 1, and in the list of mazes a page entry 2 is 4 and entry 4 is 9. The default button is
// Print with an id of its own, not IDOK. Marked letters are unique across the box, which is why
// Print uses r and Save as PDF uses v: p and S are taken by the page and size labels. The paper
// line has its own id, unlike the other texts, so it can be found and given another paper.
constexpr ControlRes kWorksheetControls[] = {
    {ControlKind::Static, IDC_STATIC,
     N_("Mazes of the style chosen in the Generate menu, numbered from the first number on: "
     "the pages quenmar-cli --worksheet writes for the same choices."),
     7, 7, 216, 26, kStaticLeft | kGroup},
    {ControlKind::Static, IDC_STATIC, N_("&Mazes (1 to 500):"), 7, 40, 90, 10, kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_COUNT, nullptr, 100, 38, 40, 14, kBorder | kTabStop},
    {ControlKind::Static, IDC_STATIC, N_("&Size:"), 7, 58, 90, 10, kStaticLeft | kGroup},
    {ControlKind::ComboList, IDC_COMBO_SIZE,
     N_("size 1\nsize 2\nsize 3\nsize 4\nsize 5\nsize 6\nsize 7\nsize 8\nsize 9"),
     100, 56, 60, 14, kTabStop},
    {ControlKind::Static, IDC_STATIC, N_("Mazes a &page:"), 7, 76, 90, 10, kStaticLeft | kGroup},
    {ControlKind::ComboList, IDC_COMBO_PER_PAGE, "1\n2\n4\n6\n9", 100, 74, 40, 14, kTabStop},
    {ControlKind::Static, IDC_STATIC, N_("First &number:"), 7, 94, 90, 10, kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_FIRST, nullptr, 100, 92, 80, 14,
     kBorder | kTabStop | kAutoHScroll},
    {ControlKind::Static, IDC_STATIC, N_("&Title:"), 7, 112, 90, 10, kStaticLeft | kGroup},
    {ControlKind::Edit, IDC_EDIT_TITLE, nullptr, 100, 110, 123, 14,
     kBorder | kTabStop | kAutoHScroll},
    {ControlKind::CheckBox, IDC_CHECK_ANSWERS, N_("&Answers after the mazes, six a page"), 7, 130, 216,
     12, kTabStop},
    {ControlKind::CheckBox, IDC_CHECK_NAME_LINE, N_("A line for the name and &date"), 7, 144, 216, 12,
     kTabStop},
    {ControlKind::Static, IDC_STATIC_PAPER, N_("Paper: A4, as chosen in Print Setup"), 7, 162, 216, 10,
     kStaticLeft | kNoPrefix},
    {ControlKind::DefButton, IDC_BUTTON_PRINT, N_("P&rint..."), 53, 180, 54, 14, kGroup | kTabStop},
    {ControlKind::Button, IDC_BUTTON_SAVE_PDF, N_("Sa&ve as PDF..."), 111, 180, 62, 14, kTabStop},
    {ControlKind::Button, IDCANCEL, N_("Cancel"), 177, 180, 46, 14, kTabStop},
};
// The two numbers after the title are the width and height in dialog units, which depend on the
// font named here, so another font or point size rescales the whole box. The boxes keep a margin
// of 7 at the right: in the Worksheet box the last button ends at 177 + 46 = 223, and 223 + 7
// gives the width of 230. The bottom follows the same rule, 180 + 14 + 7 = 201.
constexpr DialogRes kDialogs[] = {
    {IDD_ABOUTBOX, N_("About Quenmar"), 235, 55, "MS Sans Serif", 8, kAboutControls,
     std::size(kAboutControls)},
    {IDD_WEBPAGE, N_("Web Page"), 243, 137, "MS Sans Serif", 8, kWebPageControls,
     std::size(kWebPageControls)},
    {IDD_MAZE_NUMBER, N_("Maze by Number"), 190, 143, "MS Sans Serif", 8, kMazeNumberControls,
     std::size(kMazeNumberControls)},
    {IDD_EXPORT_PIXELS, N_("PNG Picture Size"), 157, 51, "MS Sans Serif", 8, kExportPixelsControls,
     std::size(kExportPixelsControls)},
    {IDD_WORKSHEET, N_("Worksheet"), 230, 201, "MS Sans Serif", 8, kWorksheetControls,
     std::size(kWorksheetControls)},
};

// The members are filled by position, so the order must be that of ResourceTables, with each count
// directly after its own table. std::size works here because the arrays themselves are in scope;
// from a bare pointer it would not compile. As a constexpr object the tables are ready before any
// constructor of a global object runs, so such a constructor may use them.
constexpr ResourceTables kTables = {
    {"Quenmar", "com.example.Quenmar"},
    kMenus,   std::size(kMenus),   kAccels,  std::size(kAccels),  kToolBars, std::size(kToolBars),
    kBitmaps, std::size(kBitmaps), kStrings, std::size(kStrings), kIcons,    std::size(kIcons),
    kDialogs, std::size(kDialogs),
};

// clang-format on

}  // namespace

// The one way out of the unnamed namespace for the tables. The reference is to a constant with
// static storage, so it stays valid for the whole run, is the same on each call, and leaves the
// caller nothing to free.
const ResourceTables& QuenmarResources() {
    return kTables;
}
