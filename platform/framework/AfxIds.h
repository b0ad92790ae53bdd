// SPDX-License-Identifier: MIT
// The framework's standard command, control, bar and string identifiers.
#pragma once

// Gives fixed numbers to commands, bars, status panes and strings, so that a menu item or button
// and its handler meet on the same id. IDOK and IDCANCEL are int because they serve as dialog
// results as well as button ids.
constexpr unsigned ID_SEPARATOR = 0;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr unsigned IDC_STATIC = 0xFFFF;  // -1 as a 16-bit control id
constexpr unsigned ID_FILE_NEW = 57600;
constexpr unsigned ID_FILE_OPEN = 57601;
constexpr unsigned ID_FILE_SAVE = 57603;
constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
constexpr unsigned ID_FILE_PRINT = 57607;
constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
constexpr unsigned ID_APP_ABOUT = 57664;
constexpr unsigned ID_APP_EXIT = 57665;
constexpr unsigned ID_INDICATOR_CAPS = 59137;
constexpr unsigned ID_INDICATOR_NUM = 59138;
constexpr unsigned ID_INDICATOR_SCRL = 59139;
constexpr unsigned ID_VIEW_TOOLBAR = 59392;
constexpr unsigned ID_VIEW_STATUS_BAR = 59393;
// The same value as ID_VIEW_TOOLBAR, just as the two status bar ids share one, so neither of a
// pair can be changed alone.
constexpr unsigned AFX_IDW_TOOLBAR = 59392;
constexpr unsigned AFX_IDW_STATUS_BAR = 59393;
constexpr unsigned AFX_IDS_APP_TITLE = 57344;
constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;

// The print preview's own toolbar.
constexpr unsigned AFX_ID_PREVIEW_CLOSE = 58112;
constexpr unsigned AFX_ID_PREVIEW_NUMPAGE = 58113;
constexpr unsigned AFX_ID_PREVIEW_NEXT = 58114;
constexpr unsigned AFX_ID_PREVIEW_PREV = 58115;
constexpr unsigned AFX_ID_PREVIEW_PRINT = 58116;
constexpr unsigned AFX_ID_PREVIEW_ZOOMIN = 58117;
constexpr unsigned AFX_ID_PREVIEW_ZOOMOUT = 58118;
