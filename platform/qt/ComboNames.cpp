// SPDX-License-Identifier: MIT
#include "ComboNames.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

namespace {

// Adds each labelled combo box's current choice to its label's accessible name, finding the label
// by its buddy link and renewing the name whenever the choice changes.
QLabel* LabelOf(QWidget* dialog, const QComboBox* combo) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->buddy() == combo) {
            return label;
        }
    }
    return nullptr;
}

}  // namespace

void AfxNameCombosByChoice(QWidget* dialog) {
    for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
        QLabel* label = LabelOf(dialog, combo);
        if (!label || combo->property("afxNamedByChoice").toBool()) {
            continue;
        }
        // The mark makes a later call on the same dialog skip this combo, so its signal is not
        // connected twice.
        combo->setProperty("afxNamedByChoice", true);
        const QPointer<QLabel> watched(label);
        auto name = [combo, watched]() {
            if (watched) {
                watched->setAccessibleName(QString(watched->text()).remove('&') + ' ' +
                                           combo->currentText());
            }
        };
        name();
        // The combo as context ends the connection with it.
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, name);
    }
}
