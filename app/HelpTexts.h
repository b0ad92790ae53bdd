// The Help menu's texts and the product's addresses.
#pragma once

inline constexpr const char* kInstructionsText =
    "This is a program that draws round mazes.\n"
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
    "the striped button on the toolbar.";

inline constexpr const char* kTermsText =
    "We try our best to create a reliable program,\n"
    "but it is impossible to anticipate all situations.\n"
    "We are not responsible for direct or indirect\n"
    "damages caused by your using this program.\n"
    "\n"
    "You may use the maze images that this program\n"
    "generates for any purpose you like, without\n"
    "paying any royalty.";

inline constexpr const char* kProductWebPage = "http://www.example.com/quenmar/";
inline constexpr const char* kSupportEmail = "support@example.com";
