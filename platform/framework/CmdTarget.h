// SPDX-License-Identifier: MIT
// Objects that receive commands, the per-class tables that bind command ids
// to member functions, and the update interface for menu items and buttons.
#pragma once

#include <cstddef>

#include "AfxTypes.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return nullptr; }
};

// The runtime class of a dynamically creatable class T, which names itself in
// a static kClassName.
template <class T>
const CRuntimeClass* RuntimeClassOf() {
    static const CRuntimeClass rc{T::kClassName, []() -> CObject* { return new T; }};
    return &rc;
}
#define RUNTIME_CLASS(T) RuntimeClassOf<T>()

// Checks, enables and disables one menu item or toolbar button.
class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE) {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }  // 0, 1, 2 indeterminate
    virtual void SetText(const char* lpszText) { m_strText = lpszText ? lpszText : ""; }

    UINT m_nID;
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;  // whether the update handler said
    int m_nCheck = 0;
    CString m_strText;  // a status-bar pane's text
};

class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();
using AFX_PMSG_ID = void (CCmdTarget::*)(UINT);  // told which command it runs for
using AFX_PUPDATE = void (CCmdTarget::*)(CCmdUI*);

struct AFX_MSGMAP_ENTRY {
    UINT nID;
    AFX_PMSG pfnCommand;       // set for a command handler
    AFX_PUPDATE pfnUpdate;     // set for an update handler
    AFX_PMSG_ID pfnCommandId;  // set for a handler shared by several commands
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
    size_t nCount;
};

template <class T>
constexpr AFX_MSGMAP_ENTRY ON_COMMAND(UINT id, void (T::*pfn)()) {
    return {id, static_cast<AFX_PMSG>(pfn), nullptr, nullptr};
}
// A handler shared by several commands receives the id it runs for.
template <class T>
constexpr AFX_MSGMAP_ENTRY ON_COMMAND(UINT id, void (T::*pfn)(UINT)) {
    return {id, nullptr, nullptr, static_cast<AFX_PMSG_ID>(pfn)};
}
template <class T>
constexpr AFX_MSGMAP_ENTRY ON_UPDATE_COMMAND_UI(UINT id, void (T::*pfn)(CCmdUI*)) {
    return {id, nullptr, static_cast<AFX_PUPDATE>(pfn), nullptr};
}

class CCmdTarget : public CObject {
public:
    // Runs this object's handler for the command, or with pUpdate its update
    // handler. Returns whether this object has one.
    virtual BOOL OnCmdMsg(UINT nID, CCmdUI* pUpdate);
    // Whether this object's table has a command handler for the id.
    virtual BOOL HasCommandHandler(UINT nID) const;

    static const AFX_MSGMAP messageMap;
    virtual const AFX_MSGMAP* GetMessageMap() const { return &messageMap; }
};
