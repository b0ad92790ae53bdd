// SPDX-License-Identifier: MIT
// The About box: the icon, the program's name and version, and OK.
#pragma once

#include "Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
