/*
 * Shows the kept printer choices in a dialog and hands back the changed ones. The constructor
 * fills the printer list, selects the kept printer and calls onPrinterChosen, which fills the
 * paper list and runs again whenever another printer is picked. Entries of the paper box and of
 * m_sizes share their indexes, so the two are rebuilt together. Nothing is stored on OK: the
 * caller reads the result through chosen().
 */
#include "print/printersetupdialog.h"

#include "common/windows/dialogutils.h"
#include "print/printtext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

namespace text {
constexpr int32_t Ok = 160;
constexpr int32_t Cancel = 161;
constexpr int32_t Caption = 1137;
constexpr int32_t Printer = 1138;
constexpr int32_t Name = 1139;
constexpr int32_t Paper = 1140;
constexpr int32_t Size = 1141;
constexpr int32_t Orientation = 1142;
constexpr int32_t Portrait = 1143;
constexpr int32_t Landscape = 1144;
constexpr int32_t DefaultPrinter = 1145;
constexpr int32_t NoPrinter = 1146;
} // namespace text

} // namespace

using printtext::t;

PrinterSetupDialog::PrinterSetupDialog(const PrinterSettings &kept, QWidget *parent)
    : QDialog(parent), m_kept(kept)
{
    setWindowTitle(t(text::Caption));
    RemoveItemsFromSysmenu(this);

    auto *printerGroup = new QGroupBox(t(text::Printer), this);
    m_printer = new QComboBox(printerGroup);
    m_printer->setObjectName(QStringLiteral("printer"));
    // The system's default printer first, by no name of its own.
    m_printer->addItem(t(text::DefaultPrinter), QString());
    for (const QString &name : installedPrinters())
        m_printer->addItem(name, name);
    m_noPrinter = new QLabel(t(text::NoPrinter), printerGroup);
    m_noPrinter->setWordWrap(true);
    // A count of 1 means the default entry stands alone, as no installed printer was found.
    m_noPrinter->setVisible(m_printer->count() == 1);
    auto *printerLayout = new QFormLayout(printerGroup);
    printerLayout->addRow(t(text::Name), m_printer);
    printerLayout->addRow(m_noPrinter);

    auto *paperGroup = new QGroupBox(t(text::Paper), this);
    m_paper = new QComboBox(paperGroup);
    m_paper->setObjectName(QStringLiteral("paper"));
    auto *paperLayout = new QFormLayout(paperGroup);
    paperLayout->addRow(t(text::Size), m_paper);

    auto *orientationGroup = new QGroupBox(t(text::Orientation), this);
    m_portrait = new QRadioButton(t(text::Portrait), orientationGroup);
    m_portrait->setObjectName(QStringLiteral("portrait"));
    m_landscape = new QRadioButton(t(text::Landscape), orientationGroup);
    m_landscape->setObjectName(QStringLiteral("landscape"));
    auto *orientationLayout = new QVBoxLayout(orientationGroup);
    orientationLayout->addWidget(m_portrait);
    orientationLayout->addWidget(m_landscape);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(t(text::Ok), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(t(text::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *lower = new QHBoxLayout;
    lower->addWidget(paperGroup, 1);
    lower->addWidget(orientationGroup);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addLayout(lower);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const int printer = m_printer->findData(kept.printerName);
    // findData gives -1 for a kept printer that is no longer installed; entry 0, the system's
    // default, then takes its place.
    m_printer->setCurrentIndex(printer >= 0 ? printer : 0);
    // Called before the connect below, with m_sizes still empty, so the first paper list is
    // matched against the kept paper.
    onPrinterChosen();
    (kept.orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    connect(m_printer, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::onPrinterChosen);
}

void PrinterSetupDialog::onPrinterChosen()
{
    // The paper stays as chosen where the new printer takes it.
    const QPageSize current = m_sizes.isEmpty() ? m_kept.paper() : m_sizes.value(m_paper->currentIndex());
    // The current paper has to be read before this line, because the box's index belongs to the
    // old m_sizes.
    m_sizes = paperSizesOf(m_printer->currentData().toString());
    m_paper->clear();
    int keep = -1;
    // The first match wins. isEquivalentTo compares dimensions, not names, so the same paper under
    // another printer's name is found too.
    for (qsizetype i = 0; i < m_sizes.size(); ++i) {
        m_paper->addItem(m_sizes.at(i).name());
        if (keep < 0 && m_sizes.at(i).isEquivalentTo(current))
            keep = int(i);
    }
    if (keep < 0) {
        // A paper this printer does not list is still offered, as it was kept.
        m_sizes.append(current);
        m_paper->addItem(current.name());
        // With 8 listed sizes the added paper sits at index 8, in the box as in m_sizes.
        keep = int(m_sizes.size() - 1);
    }
    m_paper->setCurrentIndex(keep);
}

// What the dialog has no control for, such as copies, colour and output file, passes through
// unchanged from m_kept.
PrinterSettings PrinterSetupDialog::chosen() const
{
    return m_kept.withSetup(m_printer->currentData().toString(), m_sizes.value(m_paper->currentIndex()),
                            m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}
