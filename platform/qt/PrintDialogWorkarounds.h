// SPDX-License-Identifier: MIT
// What the program changes in Qt's own print dialog, all in one place, and
// the inner parts of the dialog it reaches for to do so. The parts are found
// by the names Qt gives them; a test holds them against the Qt in use, so a
// Qt that renames or drops one fails there and not in front of a person.
#pragma once

#include <QPageSize>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPrintDialog;
class QPrinter;
class QPushButton;

struct PrintDialogParts {
    QDialogButtonBox* buttons;  // OK and Cancel
    QLineEdit* fileName;        // the file a print to a file goes to
    QComboBox* printers;        // the queues, a print to a file the last entry
    QPushButton* properties;    // the queue's own settings, its paper among them
    bool checksFields;          // the dialog's own check of its fields, run on OK
};

// The parts as the dialog has them now; null, or false, where it has not.
PrintDialogParts PartsOf(QPrintDialog& dialog);

// The file a print goes to follows the rules of every file the program
// writes. Qt's dialog tries a chosen file by opening it for writing before it
// closes, which waits for ever on a pipe and creates the file a dangling link
// names: the name is checked first, and the dialog stays open if it fails.
void CheckFileBeforeAccepting(QPrintDialog& dialog);

// The dialog opens on the print service's default queue; a file chosen in
// Print Setup stays chosen. Its entry is added, last, as the dialog is shown.
void KeepFileChosenOnShow(QPrintDialog& dialog);

// Qt's dialog puts the printer on the print queue's default paper as it
// closes, unless its Properties were opened: a paper chosen there wins, and
// otherwise the paper chosen in Print Setup is the paper the queue prints on.
class CChosenPaper {
public:
    CChosenPaper(QPrintDialog& dialog, QPrinter& printer);
    void Restore();

private:
    QPrinter& m_printer;
    QPageSize m_paper;  // what the printer had as the dialog opened
    bool m_chosenInDialog = false;
};
