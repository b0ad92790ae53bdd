// SPDX-License-Identifier: MIT
// What a screen reader sees of the view: the view itself, and the last
// thing the view said, as a child of the view that takes the focus within
// it. Screen readers speak what takes the focus at once, which a name or
// description change does not get on every desktop.
#pragma once

class QAccessibleInterface;
class QString;
class QWidget;

QAccessibleInterface* NewViewAccessible(QWidget* view);
// Keeps the view's name and description, for a screen reader to read when
// it comes to the view. A change is not announced: what the view wants
// heard at once, it says.
void DescribeView(QWidget* view, const QString& name, const QString& description);
// Says text at once through the view's accessible interface.
void SayThroughView(QWidget* view, const QString& text);
// What was said while the view did not have the focus, said again now that
// it has: call as the view takes the focus.
void SayAgainIfUnheard(QWidget* view);
