// SPDX-License-Identifier: MIT
// Inside of CWnd, shared by the platform's own sources.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>
#include <QWidget>
#include <map>

#include "Wnd.h"

// Delivers a window's timers to CWnd::OnTimer.
class TimerRelay : public QObject {
public:
    explicit TimerRelay(CWnd* wnd) : m_wnd(wnd) {}
    std::map<UINT, int> idToQt;

protected:
    void timerEvent(QTimerEvent* e) override;

private:
    CWnd* m_wnd;
    QElapsedTimer m_lastUpdate;  // the last update pass a tick ran
};

struct CWnd::Impl {
    explicit Impl(CWnd* wnd) : timers(wnd) {}
    QPointer<QWidget> widget;
    QImage surface;          // the retained client picture, in device pixels
    bool needsPaint = true;  // set by invalidation and resizing
    bool erase = true;
    unsigned changes = 0;  // counts drawing contexts asked for and invalidations
    TimerRelay timers;
};

// Runs the window's paint into its picture when invalid, then shows the picture.
void AfxPaintWindow(CWnd* wnd, QWidget* widget, const QRect& exposed);
// Hook run after every command, timer tick and paint (the toolbar's update).
void AfxIdleUpdate();
