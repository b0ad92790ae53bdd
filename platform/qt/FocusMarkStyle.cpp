// SPDX-License-Identifier: MIT
#include "FocusMarkStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleOption>

// Lets the base style draw the control, then adds a dotted rectangle on top for a push button with
// the focus; the painter's state is saved and put back around it.
void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) {
        return;
    }
    // drawRect with a one-pixel pen reaches one pixel past the width: on an 80-pixel button the
    // dots run from 4 to 75, four pixels clear on both sides.
    const QRect inside = option->rect.adjusted(4, 4, -5, -5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(inside);
    painter->restore();
}
