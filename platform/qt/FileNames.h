// SPDX-License-Identifier: MIT
// File names as the disk has them. A name is bytes and need not be UTF-8,
// but Qt shows and returns names as text, with each byte it cannot read
// replaced by U+FFFD; these turn such text back into the bytes it stands for.
#pragma once

#include <QString>

#include "AfxTypes.h"

// The bytes of the file or folder a path shown as text names: each part with
// a replaced character is matched against the folder's entries. False, with
// the reason in error, where two entries read alike and either could be meant.
bool AfxNameOnDisk(const QString& shown, CString& bytes, CString& error);
