// SPDX-License-Identifier: MIT
#include "CmdTarget.h"

// Finds the handler for a command id in an object's message map and calls it through a member
// pointer. The search starts at the object's own class and follows pBaseMap upwards, and this
// empty map without a base ends the chain.
const AFX_MSGMAP CCmdTarget::messageMap = {nullptr, nullptr, 0};

namespace {

// A derived class's entry hides its base's for the same id. Command and update entries are told
// apart, so one does not hide the other.
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT nID, bool update) {
    for (; map; map = map->pBaseMap) {
        for (size_t i = 0; i < map->nCount; i++) {
            const AFX_MSGMAP_ENTRY& e = map->lpEntries[i];
            const bool command = e.pfnCommand != nullptr || e.pfnCommandId != nullptr;
            if (e.nID == nID && (update ? e.pfnUpdate != nullptr : command)) {
                return &e;
            }
        }
    }
    return nullptr;
}

}  // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, CCmdUI* pUpdate) {
    const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), nID, pUpdate != nullptr);
    if (!e) {
        return FALSE;
    }
    if (pUpdate) {
        (this->*e->pfnUpdate)(pUpdate);
    } else if (e->pfnCommandId) {
        (this->*e->pfnCommandId)(nID);
    } else {
        (this->*e->pfnCommand)();
    }
    return TRUE;
}

BOOL CCmdTarget::HasCommandHandler(UINT nID) const {
    return FindEntry(GetMessageMap(), nID, false) != nullptr;
}
