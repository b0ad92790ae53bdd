// SPDX-License-Identifier: MIT
// Finding an entry of a resource table by its identifier.
#pragma once

#include <cstddef>

template <class T>
const T* AfxFindResource(const T* table, size_t count, unsigned nID) {
    for (size_t i = 0; table && i < count; i++) {
        if (table[i].id == nID) {
            return &table[i];
        }
    }
    return nullptr;
}
