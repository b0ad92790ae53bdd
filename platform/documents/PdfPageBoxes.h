// SPDX-License-Identifier: MIT
// A printer that cuts its sheets down reads where to cut from each page's
// TrimBox, and how far the picture runs on beyond it from its BleedBox.
// The PDF writer knows only the sheet (the MediaBox), so the two boxes are
// added to its file afterwards, every object's place in the file's table
// moved on by what was added before it.
#pragma once

#include <string>

// The PDF with a TrimBox `bleed` points inside every page's MediaBox and a
// BleedBox on it. False, and `out` untouched, where the file is not laid out
// as expected: a cross-reference table, every page with its MediaBox.
bool AddPdfPageBoxes(const std::string& pdf, double bleed, std::string& out);
