#pragma once

// Print Setup (File command 14, and the print dialog's Printer... button): the
// printer set-up dialog with the printer, its paper size and the orientation.
// OK keeps the choice for every report that follows, on a printer and in a
// PDF file; Cancel keeps the old one.

#include "print/printersettings.h"

#include <QDialog>
#include <QList>
#include <QPageSize>

class QComboBox;
class QLabel;
class QRadioButton;

class PrinterSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrinterSetupDialog(const PrinterSettings &kept, QWidget *parent = nullptr);

    // The choice as the dialog shows it, on the kept settings.
    PrinterSettings chosen() const;

    // The controls, for the tests.
    QComboBox *printerBox() const { return m_printer; }
    QComboBox *paperBox() const { return m_paper; }
    QRadioButton *portraitButton() const { return m_portrait; }
    QRadioButton *landscapeButton() const { return m_landscape; }

private:
    void onPrinterChosen();

    PrinterSettings m_kept;
    QList<QPageSize> m_sizes;
    QComboBox *m_printer = nullptr;
    QComboBox *m_paper = nullptr;
    QLabel *m_noPrinter = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
};
