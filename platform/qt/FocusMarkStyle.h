// SPDX-License-Identifier: MIT
// The window's look, with one change: a push button with the keyboard focus
// shows a dotted rectangle inside it, so it is never mistaken for the default
// button, whose mark is a frame.
#pragma once

#include <QProxyStyle>

class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
