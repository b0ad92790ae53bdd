// SPDX-License-Identifier: MIT
// The Help menu's texts and the product's addresses.
#pragma once

#include "Translate.h"

// Holds the long English texts behind the Help menu and the addresses for the Web Page dialog. N_
// only marks a text for the translators; CMainFrame passes it through AfxTr when the command runs,
// after SetUpLanguage has chosen the catalogue. A gettext catalogue is keyed by the whole English
// text, so changing one character here, even the run of spaces after "shrink", leaves that text in
// English until the catalogues are changed to match. The line breaks are part of the text and set
// where its lines end in the message box.
inline constexpr const char* kInstructionsText =
    N_("This is a program that draws round mazes.\n"
       "It draws a different maze each time.\n"
       "\n"
       "Pick a number under the Generate menu or\n"
       "click one of the number buttons on the tool\n"
       "bar to create a maze of a particular size.\n"
       "\n"
       "You can resize the window by dragging the\n"
       "border with the mouse.  The maze will shrink      \n"
       "or expand to fit the window.\n"
       "\n"
       "Click File>Print to make a printout on paper.\n"
       "Then, using a crayon or a colored pencil, find\n"
       "the path from the starting point at the center\n"
       "to the exit at the top.\n"
       "\n"
       "Click File>Save to save the image to a file.\n"
       "\n"
       "If you want the program to solve the maze\n"
       "for you, click on the Maze>Solve menu or\n"
       "the striped button on the toolbar.");

// Help > Keyboard and Play. Plain sentences: a screen reader reads them out
// as they stand.
inline constexpr const char* kKeysText =
    N_("The keys of the maze window\n"
       "1 to 9 make a new maze of that size.\n"
       "Ctrl+S saves the maze as a picture, Ctrl+E\n"
       "exports it as PNG, SVG or PDF, Ctrl+P prints it,\n"
       "F1 shows the instructions, and Ctrl+Q quits.\n"
       "\n"
       "Solving it yourself\n"
       "Draw a trail from the centre with the mouse\n"
       "or with the arrow keys. Up goes out, Down goes in,\n"
       "Right goes clockwise and Left anticlockwise.\n"
       "Where a room has two rooms outside it,\n"
       "Shift with Right or Left goes out into the one\n"
       "on that side.\n"
       "Going back over the trail takes it back.\n"
       "A dot marks the trail's end, and a wall you bump\n"
       "into shows red for a moment.\n"
       "W says where the trail is, which ways are open,\n"
       "the steps taken and the steps on to the exit.\n"
       "Ctrl+Z undoes a step or a new maze, and Ctrl+Y\n"
       "or Ctrl+Shift+Z does it again.\n"
       "\n"
       "More\n"
       "Maze by Number, on the Generate menu, makes a\n"
       "maze again from its size and its number, which\n"
       "the status bar shows. Previous Maze and Next Maze\n"
       "go back and forward through the mazes shown,\n"
       "each with its trail. High Contrast Colours, on the\n"
       "View menu, draws the maze in black, the route in\n"
       "blue and vermilion, and the trail in green edged\n"
       "in black.\n"
       "\n"
       "Styles\n"
       "The Generate menu also chooses how new mazes\n"
       "are grown, in the classic style, with long\n"
       "corridors, with many branches, or uniform, the\n"
       "hardest for its size. With Loops opens some dead\n"
       "ends, and there is more than one way through.\n"
       "Solve shows the shortest. The status bar shows\n"
       "each maze's difficulty, from 1, the easiest, to 10.");

// The quoted pieces are joined by the compiler into one literal, so this is a single entry for
// translation: a comma between two pieces would break the N_ call, and a piece without its \n
// would run into the next line. The lone "\n" makes the blank line between the paragraphs.
inline constexpr const char* kTermsText =
    N_("We try our best to create a reliable program,\n"
       "but it is impossible to anticipate all situations.\n"
       "We are not responsible for direct or indirect\n"
       "damages caused by your using this program.\n"
       "\n"
       "You may use the maze images that this program\n"
       "generates for any purpose you like, without\n"
       "paying any royalty.");

// Not marked with N_, so it is the same in every language. CMainFrame::OnHelpWebPage puts it in
// both address fields, one for each browser button.
inline constexpr const char* kProductWebPage = "http://www.example.com/quenmar/";
// A bare address with no mailto: prefix: CMoreDlg shows it in a field as text, and neither of its
// buttons opens it.
inline constexpr const char* kSupportEmail = "support@example.com";
