// SPDX-License-Identifier: MIT
// Print Setup: which printer (one the print service knows, or a PDF file),
// the paper and the orientation later printing uses.
#pragma once

#include <QDialog>
#include <QList>
#include <QPageSize>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

class CPrintSetupDialog : public QDialog {
public:
    // Shows the printer's present choice; printers are the print service's
    // queues, in its order.
    CPrintSetupDialog(const QPrinter& printer, const QStringList& printers, QWidget* parent);
    // Puts the choice into the printer; a PDF file printer needs a file name.
    void ApplyTo(QPrinter& printer) const;

    void accept() override;

private:
    bool PdfChosen() const;
    void FillPaperSizes(const QString& preferred);
    void BrowseForFile();

    QComboBox* m_printer;
    QLineEdit* m_file;
    QPushButton* m_browse;
    QComboBox* m_paper;
    QList<QPageSize> m_sizes;  // the paper list's sizes, in its order
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
};
