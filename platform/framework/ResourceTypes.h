// SPDX-License-Identifier: MIT
// The shapes of the resource tables: menus, accelerators, the toolbar, the
// string table, bitmaps, the icon and dialog templates.
#pragma once

#include <cstddef>

struct MenuItemRes {
    unsigned id;        // 0: separator
    const char* label;  // "&Save\tCtrl+S"
};

struct MenuPopupRes {
    const char* label;
    const MenuItemRes* items;
    size_t count;
};

struct MenuRes {
    unsigned id;
    const MenuPopupRes* popups;
    size_t count;
};

struct AccelRes {
    char key;  // an upper-case letter, pressed with Control
    unsigned id;
    bool shift = false;  // and with Shift
};

struct AccelTableRes {
    unsigned id;
    const AccelRes* entries;
    size_t count;
};

// A bitmap in the standard 16-colour palette, one character per pixel
// ('0'-'9', 'a'-'f' index the palette; '.' is the button face, light grey
// 7), rows top to bottom.
struct BitmapRes {
    unsigned id;
    int width, height;
    const char* const* rows;
};

struct ToolBarRes {
    unsigned id;
    int buttonWidth, buttonHeight;
    const unsigned* items;  // command ids; 0 is a separator
    size_t count;
    unsigned bitmapId;
};

struct StringRes {
    unsigned id;
    const char* text;
};

// The icon is drawn from arcs so that it is crisp at every size.
struct IconArcRes {
    double radius;    // fraction of the half size
    double startDeg;  // clockwise from the top
    double spanDeg;
};

struct IconRes {
    unsigned id;
    unsigned background;  // 0x00BBGGRR
    unsigned colour;
    double lineWidth;  // fraction of the half size
    const IconArcRes* arcs;
    size_t count;
};

// A ComboList is a drop-down list to choose from; its text holds the
// choices, a line each.
enum class ControlKind { Icon, Static, Edit, Button, DefButton, ComboList, CheckBox };

struct ControlRes {
    ControlKind kind;
    unsigned id;
    const char* text;
    int x, y, cx, cy;  // dialog units
    unsigned style;
    unsigned image = 0;  // an icon control's icon
};

struct DialogRes {
    unsigned id;
    const char* caption;
    int cx, cy;  // dialog units
    const char* font;
    int pointSize;
    const ControlRes* controls;
    size_t count;
};

// Who the program is, for the desktop and the files it writes.
struct ProgramIdentity {
    const char* name;       // "Quenmar": the creator of its documents
    const char* desktopId;  // its desktop entry's name, without ".desktop"
};

struct ResourceTables {
    ProgramIdentity identity;
    const MenuRes* menus;
    size_t menuCount;
    const AccelTableRes* accels;
    size_t accelCount;
    const ToolBarRes* toolbars;
    size_t toolbarCount;
    const BitmapRes* bitmaps;
    size_t bitmapCount;
    const StringRes* strings;
    size_t stringCount;
    const IconRes* icons;
    size_t iconCount;
    const DialogRes* dialogs;
    size_t dialogCount;
};
