// SPDX-License-Identifier: MIT
// The application: start-up and the About command.
#pragma once

#include "WinApp.h"

class CZelApp : public CWinApp {
public:
    CZelApp() : CWinApp(nullptr) {}
    BOOL InitInstance() override;
    void OnAppAbout();

    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }
};

extern CZelApp theApp;
