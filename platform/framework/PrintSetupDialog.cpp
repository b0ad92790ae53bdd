// SPDX-License-Identifier: MIT
#include "PrintSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "AfxIds.h"
#include "FileDialog.h"
#include "Print.h"
#include "Translate.h"

namespace {

// The sizes a PDF file, or a printer that names none, is offered.
constexpr QPageSize::PageSizeId kCommonSizes[] = {
    QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid, QPageSize::Executive,
    QPageSize::A3,     QPageSize::A4,    QPageSize::A5,      QPageSize::B5,
};

// Only a label: the entry is recognised by its empty item data, so translating the text changes
// nothing else.
const char* const kPdfFileEntry = N_("PDF file");

// A text of the dialog in the user's language.
QString Shown(const char* text) {
    return QString::fromUtf8(AfxTr(text));
}

}  // namespace

// The widgets start without a parent; the layouts hand them to the dialog, which then deletes
// them. The choices are filled in before any signal is connected, so setting them up triggers
// nothing.
CPrintSetupDialog::CPrintSetupDialog(const QPrinter& printer, const QStringList& printers,
                                     QWidget* parent)
    : QDialog(parent),
      m_printer(new QComboBox),
      m_file(new QLineEdit),
      m_browse(new QPushButton(Shown(N_("&Browse...")))),
      m_paper(new QComboBox),
      m_portrait(new QRadioButton(Shown(N_("P&ortrait")))),
      m_landscape(new QRadioButton(Shown(N_("L&andscape")))) {
    setWindowTitle(Shown(N_("Print Setup")));
    m_printer->setObjectName("printer");
    m_file->setObjectName("file");
    m_browse->setObjectName("browse");
    m_paper->setObjectName("paper");
    m_portrait->setObjectName("portrait");
    m_landscape->setObjectName("landscape");

    for (const QString& name : printers) {
        // The queue name is stored as item data too, because PdfChosen, FillPaperSizes and ApplyTo
        // read the data and not the shown text.
        m_printer->addItem(name, name);
    }
    m_printer->addItem(Shown(kPdfFileEntry), QString());
    // The PDF entry is the last one: with two queues the count is 3 and its index 2. A printer
    // name that is not in the list gives -1 from findData, and the first entry is chosen instead.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat || printers.isEmpty();
    const int current =
        toFile ? m_printer->count() - 1 : m_printer->findData(printer.printerName());
    m_printer->setCurrentIndex(current >= 0 ? current : 0);
    QString file = printer.outputFileName();
    if (file.isEmpty()) {
        file = QDir::home().filePath("maze.pdf");
    }
    m_file->setText(QDir::toNativeSeparators(file));

    auto* printerBox = new QGroupBox(Shown(N_("Printer")));
    auto* printerForm = new QFormLayout(printerBox);
    auto* nameLabel = new QLabel(Shown(N_("&Name:")));
    nameLabel->setBuddy(m_printer);
    printerForm->addRow(nameLabel, m_printer);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    auto* fileLabel = new QLabel(Shown(N_("&File:")));
    fileLabel->setBuddy(m_file);
    printerForm->addRow(fileLabel, fileRow);

    auto* paperBox = new QGroupBox(Shown(N_("Paper")));
    auto* paperForm = new QFormLayout(paperBox);
    auto* sizeLabel = new QLabel(Shown(N_("Si&ze:")));
    sizeLabel->setBuddy(m_paper);
    paperForm->addRow(sizeLabel, m_paper);

    auto* orientationBox = new QGroupBox(Shown(N_("Orientation")));
    auto* orientationColumn = new QVBoxLayout(orientationBox);
    orientationColumn->addWidget(m_portrait);
    orientationColumn->addWidget(m_landscape);
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    (landscape ? m_landscape : m_portrait)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(paperBox, 1);
    paperRow->addWidget(orientationBox);
    auto* column = new QVBoxLayout(this);
    column->addWidget(printerBox);
    column->addLayout(paperRow);
    column->addWidget(buttons);

    const QString paperNow = printer.pageLayout().pageSize().key();
    // Keeps the file fields and the paper list in step with the chosen printer. It is called once
    // by hand below, since the first choice was made before the signal was connected.
    auto printerChanged = [this](const QString& paper) {
        m_file->setEnabled(PdfChosen());
        m_browse->setEnabled(PdfChosen());
        FillPaperSizes(paper);
    };
    printerChanged(paperNow);
    // The current paper's key is copied out before FillPaperSizes clears the list, so the choice
    // can be found again in the new one.
    connect(m_printer, &QComboBox::currentIndexChanged, this,
            [this, printerChanged] { printerChanged(m_paper->currentData().toString()); });
    connect(m_browse, &QPushButton::clicked, this, [this] { BrowseForFile(); });
}

bool CPrintSetupDialog::PdfChosen() const {
    return m_printer->currentData().toString().isEmpty();
}

// A printer offers the sizes it names; the one chosen before stays chosen
// where the new printer has it too.
void CPrintSetupDialog::FillPaperSizes(const QString& preferred) {
    m_sizes.clear();
    // For a PDF file the list is left empty here, so it takes the common sizes below, just like a
    // printer that reports none.
    if (!PdfChosen()) {
        m_sizes =
            QPrinterInfo::printerInfo(m_printer->currentData().toString()).supportedPageSizes();
    }
    if (m_sizes.isEmpty()) {
        for (QPageSize::PageSizeId id : kCommonSizes) {
            m_sizes.append(QPageSize(id));
        }
    }
    // The combo box and m_sizes are rebuilt together in the same order, because ApplyTo uses the
    // combo's index to pick from m_sizes.
    m_paper->clear();
    for (const QPageSize& size : m_sizes) {
        m_paper->addItem(size.name(), size.key());
    }
    // Sizes are matched by key, not by shown name. On the common list A4 is found at index 5; a
    // size the list lacks falls back to index 0, Letter.
    const int at = m_paper->findData(preferred);
    m_paper->setCurrentIndex(at >= 0 ? at : 0);
}

void CPrintSetupDialog::BrowseForFile() {
    // The byte array has to stay a named variable, since constData() points into it while the file
    // dialog is set up.
    const QByteArray name = QDir::fromNativeSeparators(m_file->text()).toUtf8();
    CFileDialog dialog(FALSE, "pdf", name.constData(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "PDF Files (*.pdf)|*.pdf||");
    if (dialog.DoModal() == IDOK) {
        m_file->setText(QDir::toNativeSeparators(QString::fromStdString(dialog.GetPathName())));
    }
}

void CPrintSetupDialog::accept() {
    if (PdfChosen() && m_file->text().trimmed().isEmpty()) {
        m_file->setFocus();
        return;  // a file printer without a file: nothing to accept yet
    }
    // Reached only with a non-empty name. If the name is refused, the dialog stays open with the
    // focus on the file field; a real printer skips both checks.
    if (PdfChosen() &&
        !AfxPrintFileAccepted(QDir::fromNativeSeparators(m_file->text().trimmed()))) {
        m_file->setFocus();
        return;
    }
    QDialog::accept();
}

void CPrintSetupDialog::ApplyTo(QPrinter& printer) const {
    if (PdfChosen()) {
        // Set explicitly because Qt infers PDF output only from a .pdf suffix, and the user may
        // type a name without one.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::fromNativeSeparators(m_file->text().trimmed()));
    } else {
        // Clearing the name ends output to a file; a name left over from an earlier PDF choice
        // would keep the printer writing there.
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(m_printer->currentData().toString());
    }
    // Paper and orientation follow the switch above, so they apply to the printer just chosen. An
    // index of -1, for an empty list, leaves the page size as it was.
    const int paper = m_paper->currentIndex();
    if (paper >= 0 && paper < m_sizes.size()) {
        printer.setPageSize(m_sizes[paper]);
    }
    printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
}
