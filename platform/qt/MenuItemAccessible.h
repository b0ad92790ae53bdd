// SPDX-License-Identifier: MIT
// Menu items as a screen reader hears them. An item whose text ends in
// "..." (it opens a dialog) is read by its name alone, not "Print dot dot
// dot"; its text on screen stays as it is.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// An accessibility factory: the item's interface, or null to leave it to Qt.
QAccessibleInterface* AfxMenuItemAccessible(const QString& className, QObject* object);
