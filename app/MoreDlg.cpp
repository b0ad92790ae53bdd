// SPDX-License-Identifier: MIT
#include "MoreDlg.h"

#include <cstring>
#include <iterator>

#include "Shell.h"
#include "resource.h"

// Shows the addresses in edit fields and opens one in a chosen browser. DoDataExchange moves the
// texts between members and fields; each button reads its own field and passes the address to
// OpenAddress.
const AFX_MSGMAP_ENTRY kMoreDlgEntries[] = {
    ON_COMMAND(IDC_BUTTON_MSIE, &CMoreDlg::OnButtonMsie),
    ON_COMMAND(IDC_BUTTON_CHROME, &CMoreDlg::OnButtonChrome),
};
const AFX_MSGMAP CMoreDlg::messageMap = {&CCmdTarget::messageMap, kMoreDlgEntries,
                                         std::size(kMoreDlgEntries)};

namespace {

// Where the named browser is not installed, the desktop's own opener takes
// the address instead; neither failure is shown.
void OpenAddress(CWnd* dialog, const char* browser, const CString& address) {
    constexpr intptr_t kStarted = 32;  // above this the program started
    // A null browser skips this attempt and goes straight to the desktop's opener.
    if (browser &&
        ShellExecuteA(dialog, "open", browser, address.c_str(), "", SW_SHOWNORMAL) > kStarted) {
        return;
    }
    if (!address.empty()) {
        ShellExecuteA(dialog, "open", "xdg-open", address.c_str(), "", SW_SHOWNORMAL);
    }
}

}  // namespace

CMoreDlg::CMoreDlg() : CDialog(IDD_WEBPAGE, nullptr) {}

void CMoreDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_URL1, m_strUrl1);
    DDX_Text(pDX, IDC_EDIT_URL2, m_strUrl2);
    DDX_Text(pDX, IDC_EDIT_EMAIL, m_strEmail);
}

void CMoreDlg::OnButtonMsie() {
    CString url;
    // Read from the control, not from m_strUrl1, so that an address edited in the open dialog is
    // the one used.
    GetDlgItemText(IDC_EDIT_URL1, url);
    OpenAddress(this, "iexplore.exe", url);
}

void CMoreDlg::OnButtonChrome() {
    CString url;
    GetDlgItemText(IDC_EDIT_URL2, url);
    char folder[MAX_PATH];
    folder[0] = '\0';
    folder[MAX_PATH - 1] = '\0';
    if (!SHGetSpecialFolderPathA(this, folder, CSIDL_LOCAL_APPDATA, FALSE)) {
        OpenAddress(this, nullptr, url);
        return;
    }
    CString program = folder;
    // The empty test comes first, as back() needs a character. "C:\Local" gains a backslash, while
    // "C:\" already ends in one and stays as it is.
    if (program.empty() || program.back() != '\\') {
        program += '\\';
    }
    program += "google\\chrome\\application\\chrome.exe";
    OpenAddress(this, program.c_str(), url);
}
