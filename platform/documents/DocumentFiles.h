// SPDX-License-Identifier: MIT
// Inside of the document writers, shared by the picture, PDF and icon files.
#pragma once

#include <QFile>
#include <QImage>
#include <QString>

#include "AfxTypes.h"

class CAtomicFile;
class CAtomicFileGroup;

// The program's name, as its documents give their creator.
QString ProgramName();
// A Qt device over the new file of an all-or-nothing write. A path is the
// file's name as bytes, passed on unchanged: names need not be UTF-8.
BOOL OpenDevice(CAtomicFile& file, QFile& device, const char* path, CString& error);
// Finishes a write through a Qt device: everything sent, the format's end
// (tail) on the disk, then the new file in place of the old.
BOOL CommitDevice(CAtomicFile& file, QFile& device, const char* tail, CString& error);
// Writes an image whole to a new file and puts it in place, or has it wait
// in the group when there is one.
BOOL SaveImage(const QImage& image, const char* path, const char* format, int quality,
               CString& error, CAtomicFileGroup* group = nullptr);
