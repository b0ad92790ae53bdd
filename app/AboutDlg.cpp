// SPDX-License-Identifier: MIT
#include "AboutDlg.h"

#include "resource.h"

// Builds the modal About box from its dialog template, naming no parent window.
CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {}
