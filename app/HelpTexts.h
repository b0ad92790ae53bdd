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

// Help > Keyboard and Play. Plain sentences: a screen reader reads them out
// as they stand.
inline constexpr const char* kKeysText =
    "The keys of the maze window\n"
    "1 to 9 make a new maze of that size.\n"
    "Ctrl+S saves the maze as a picture, Ctrl+E exports it as\n"
    "PNG, SVG or PDF, Ctrl+P prints it, and F1 shows the instructions.\n"
    "\n"
    "Solving it yourself\n"
    "Draw a trail from the centre with the mouse or with the arrow keys.\n"
    "Up goes out, Down goes in, Right goes clockwise and Left anticlockwise.\n"
    "Where a room has two rooms outside it, Shift with Right or Left\n"
    "goes out into the one on that side.\n"
    "Going back over the trail takes it back.\n"
    "W says where the trail is, which ways are open, the steps taken\n"
    "and the steps on to the exit.\n"
    "Ctrl+Z undoes a step or a new maze, and Ctrl+Y or Ctrl+Shift+Z\n"
    "does it again.\n"
    "\n"
    "More\n"
    "Maze by Number, on the Generate menu, makes a maze again from its\n"
    "size and its number, which the status bar shows.\n"
    "Previous Maze and Next Maze go back and forward through the mazes\n"
    "shown, each with its trail.\n"
    "High Contrast Colours, on the View menu, draws the maze in black,\n"
    "the route in blue and vermilion, and the trail in green edged in black.";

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
