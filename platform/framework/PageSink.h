// SPDX-License-Identifier: MIT
// Where pages of a document go, one after another: a PDF file or a printer.
// Each page's context is a printing one, its origin at the printable area's
// corner.
#pragma once

class CDC;

class CPageSink {
public:
    virtual ~CPageSink() = default;
    // The margins, in points from the sheet's edges, of the pages started
    // from now on.
    virtual void SetPageMargins(double left, double top, double right, double bottom) = 0;
    // The next page, or null where it could not be started.
    virtual CDC* StartPage() = 0;
};
