// SPDX-License-Identifier: MIT
// The program's command and resource identifiers, beside the framework's.
#pragma once

#include "AfxIds.h"

// Resources.
constexpr unsigned IDR_MAINFRAME = 128;
// The IDD numbers are the keys under which kDialogs lists its templates, so a new box needs both a
// number here and a row there.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDD_WEBPAGE = 130;
constexpr unsigned IDD_MAZE_NUMBER = 131;
constexpr unsigned IDD_EXPORT_PIXELS = 132;
constexpr unsigned IDD_WORKSHEET = 133;

// The program's own commands.
constexpr unsigned ID_BUTTON_SIZE1 = 32783;
// The nine size buttons are numbered without a gap, so size n is 32783 + n - 1: size 5 is 32787.
constexpr unsigned ID_BUTTON_SIZE2 = 32784;
constexpr unsigned ID_BUTTON_SIZE3 = 32785;
constexpr unsigned ID_BUTTON_SIZE4 = 32786;
constexpr unsigned ID_BUTTON_SIZE5 = 32787;
constexpr unsigned ID_BUTTON_SIZE6 = 32788;
constexpr unsigned ID_BUTTON_SIZE7 = 32789;
constexpr unsigned ID_BUTTON_SIZE8 = 32790;
constexpr unsigned ID_BUTTON_SIZE9 = 32791;
constexpr unsigned ID_BUTTON_SOLVE = 32792;
// The toolbar's Clear; the menu's item for the same action is ID_MAZE_CLEAR.
constexpr unsigned ID_BUTTON_CLEAR = 32794;
constexpr unsigned ID_MAZE_SOLVE = 32797;
constexpr unsigned ID_GENERATE_SIZE1 = 32798;
// The menu's sizes run without a gap too, 15 above the toolbar's: size 9 is 32791 on the toolbar
// and 32806 here.
constexpr unsigned ID_GENERATE_SIZE2 = 32799;
constexpr unsigned ID_GENERATE_SIZE3 = 32800;
constexpr unsigned ID_GENERATE_SIZE4 = 32801;
constexpr unsigned ID_GENERATE_SIZE5 = 32802;
constexpr unsigned ID_GENERATE_SIZE6 = 32803;
constexpr unsigned ID_GENERATE_SIZE7 = 32804;
constexpr unsigned ID_GENERATE_SIZE8 = 32805;
constexpr unsigned ID_GENERATE_SIZE9 = 32806;
constexpr unsigned ID_MAZE_CLEAR = 32807;
constexpr unsigned ID_HELP_INSTRUCTIONS = 32809;
constexpr unsigned ID_HELP_TERMS = 32810;
constexpr unsigned ID_HELP_WEBPAGE = 32811;
constexpr unsigned ID_VIEW_HIGH_CONTRAST = 32820;
// Names a status bar pane and the string that gives its width, not something to choose from a
// menu.
constexpr unsigned ID_INDICATOR_MAZE = 32821;
constexpr unsigned ID_GENERATE_BY_NUMBER = 32822;
constexpr unsigned ID_GENERATE_PREVIOUS = 32823;
constexpr unsigned ID_FILE_EXPORT = 32824;
constexpr unsigned ID_GENERATE_NEXT = 32825;
constexpr unsigned ID_MAZE_UNDO = 32826;
constexpr unsigned ID_MAZE_REDO = 32827;
constexpr unsigned ID_HELP_KEYS = 32828;
// Generate > the styles of maze, and loops; the difficulty's status pane.
constexpr unsigned ID_STYLE_CLASSIC = 32830;
// The styles follow the order of the list in the Maze by Number box, so entry 1 there, long
// corridors, is 32830 + 1.
constexpr unsigned ID_STYLE_CORRIDORS = 32831;
constexpr unsigned ID_STYLE_BRANCHES = 32832;
constexpr unsigned ID_STYLE_UNIFORM = 32833;
// Next in number after the four styles but not one of them: it has no entry in the style list.
constexpr unsigned ID_STYLE_LOOPS = 32834;
constexpr unsigned ID_INDICATOR_DIFFICULTY = 32835;
constexpr unsigned ID_FILE_WORKSHEET = 32836;

// Controls of the Web Page dialog.
constexpr unsigned IDC_EDIT_URL1 = 1062;
// The tests find a control by the object name "ctl" and its number, as in "ctl1066" for the email
// box.
constexpr unsigned IDC_BUTTON_MSIE = 1063;
constexpr unsigned IDC_EDIT_URL2 = 1064;
constexpr unsigned IDC_BUTTON_CHROME = 1065;
constexpr unsigned IDC_EDIT_EMAIL = 1066;

// Controls of the Maze by Number dialog.
constexpr unsigned IDC_EDIT_SIZE = 1070;
constexpr unsigned IDC_EDIT_NUMBER = 1071;
// Used by the PNG Picture Size box.
constexpr unsigned IDC_EDIT_PIXELS = 1072;
constexpr unsigned IDC_COMBO_STYLE = 1073;
constexpr unsigned IDC_EDIT_LOOPS = 1074;

// Controls of the Worksheet dialog.
constexpr unsigned IDC_EDIT_COUNT = 1075;
constexpr unsigned IDC_COMBO_SIZE = 1076;
constexpr unsigned IDC_COMBO_PER_PAGE = 1077;
constexpr unsigned IDC_EDIT_FIRST = 1078;
constexpr unsigned IDC_EDIT_TITLE = 1079;
constexpr unsigned IDC_CHECK_ANSWERS = 1080;
constexpr unsigned IDC_CHECK_NAME_LINE = 1081;
constexpr unsigned IDC_STATIC_PAPER = 1082;
// The Worksheet box's default button, in the place IDOK has elsewhere.
constexpr unsigned IDC_BUTTON_PRINT = 1083;
constexpr unsigned IDC_BUTTON_SAVE_PDF = 1084;
