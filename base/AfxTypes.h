// SPDX-License-Identifier: MIT
// Basic types and constants of the windowing layer.
#pragma once

#include <cstdint>
#include <string>

using BOOL = int;
using UINT = unsigned int;
using DWORD = uint32_t;
using WORD = uint16_t;
using COLORREF = uint32_t;  // 0x00BBGGRR
using CString = std::string;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return c & 0xff;
}
constexpr int GetGValue(COLORREF c) {
    return (c >> 8) & 0xff;
}
constexpr int GetBValue(COLORREF c) {
    return (c >> 16) & 0xff;
}

struct CPoint {
    int x = 0, y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0, cy = 0;
    bool operator==(const CSize&) const = default;
};

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_ISOTROPIC = 7;

// What GetDeviceCaps reports: the printable area in device pixels, and the
// device's pixels per inch.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Pen styles.
constexpr int PS_SOLID = 0;

// System colours.
constexpr int COLOR_WINDOW = 5;

// Message boxes and dialogs.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_ICONERROR = MB_ICONSTOP;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONMASK = 0xF0;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Window styles and show commands.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD FWS_ADDTOTITLE = 0x8000;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNORMAL = 1;

// Mouse and keyboard input.
constexpr UINT MK_LBUTTON = 0x0001;
// Held with a key or a button: passed in the flags of OnKeyDown and the mouse handlers.
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;

// File dialog flags.
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;

struct CREATESTRUCT {
    DWORD style = 0;
    CString lpszName;
    int x = 0, y = 0, cx = 0, cy = 0;
};
