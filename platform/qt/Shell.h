// SPDX-License-Identifier: MIT
// Starting other programs, and the user's special folders.
#pragma once

#include "AfxTypes.h"

class CWnd;

constexpr int CSIDL_LOCAL_APPDATA = 0x001c;
constexpr int MAX_PATH = 260;

// Starts a program directly, never through a shell, with lpParameters as its
// one argument. A bare program name is looked up on the search path; a path
// may use backslashes as separators. Returns a value above 32 on success.
intptr_t ShellExecuteA(CWnd* hwnd, const char* lpOperation, const char* lpFile,
                       const char* lpParameters, const char* lpDirectory, int nShowCmd);

// The user's local application-data folder of this system.
BOOL SHGetSpecialFolderPathA(CWnd* hwnd, char* pszPath, int csidl, BOOL fCreate);
