// SPDX-License-Identifier: MIT
// The letters a dialog, menu or bar underlines for Alt: each must be its own.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

// The texts of a window's labels and buttons that mark a letter with '&'.
inline QStringList MarkedTexts(const QWidget* window) {
    QStringList marked;
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
        }
        if (text.contains('&')) {
            marked << text;
        }
    }
    return marked;
}

// Empty when every text marks one letter and no letter twice (in any case);
// otherwise what is wrong.
inline QString TwiceMarked(const QStringList& texts) {
    QString seen;
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf('&');
        if (at < 0 || at + 1 >= text.size()) {
            return "no letter in " + text;
        }
        const QChar letter = text[at + 1].toLower();
        if (seen.contains(letter)) {
            return QString("'") + letter + "' twice, in " + text;
        }
        seen += letter;
    }
    return QString();
}
