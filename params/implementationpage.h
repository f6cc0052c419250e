#pragma once

// frmParmImplementation: what introducing Kellwander costs. The first tab
// lists the licence parts bought in one year column at a time (added and
// edited in the part editor); the second holds the implementation hours, rate,
// hardware and software and training of each year column, edited row by row
// in the currency row editor. Both working copies reach the records only at OK.

#include "common/format.h"
#include "params/gridpageoptions.h"
#include "params/implementationcostgrid.h"
#include "params/licenseworklist.h"
#include "params/parameterpage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class UnboundGrid;

class ImplementationPage : public ParameterPage
{
    Q_OBJECT
public:
    static constexpr int16_t kPageNumber = 6;
    static constexpr int32_t kTextBase = 22100;
    static constexpr int kHelpId = 78;
    static constexpr int kPricingHelpId = 91;

    explicit ImplementationPage(const PageContext &context, GridPageOptions options = {});

    // Licence tab.
    QComboBox *yearList() const { return m_years; }
    UnboundGrid *licenseGrid() const { return m_licenseGrid; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *editPartButton() const { return m_editPart; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *pricingButton() const { return m_pricing; }
    QLabel *licenseInstruction() const { return m_instruction; }
    const LicenseWorkList &parts() const { return m_parts; }
    int16_t year() const { return m_year; }

    // Cost tab.
    UnboundGrid *costGrid() const { return m_costGrid; }
    QPushButton *editCostButton() const { return m_editCost; }
    QLabel *costNote() const { return m_costNote; }
    const ImplementationCostGrid &costs() const { return m_costs; }

    void onAddPartClicked();
    void onEditPartClicked();
    void onDeletePartClicked();
    void onEditCostClicked();

protected:
    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void SaveParmsFromCtls() override;
    void pageSpecificLoading() override;

private:
    void buildLicenseTab(QWidget *panel);
    void buildCostTab(QWidget *panel);
    void onYearChosen(int index);
    void SetupTableLicenseCosts();
    void licenseRowChange();
    void costRowChange();
    // Shows the part editor on the hand-over part; true when it was accepted.
    bool editPart(int mode);

    GridPageOptions m_options;
    NumberFormat m_format;
    ImplementationCostGrid m_costs;
    LicenseWorkList m_parts;
    int16_t m_year = 1;
    TableLayout m_costLayout;
    TableLayout m_licenseLayout;
    GridRow m_gridRowEdit;  // the hand-over row of the currency editor
    LicensePart m_partEdit; // the hand-over part of the part editor

    QLabel *m_licenseIntro = nullptr;
    QLabel *m_yearLabel = nullptr;
    QComboBox *m_years = nullptr;
    QLabel *m_instruction = nullptr;
    UnboundGrid *m_licenseGrid = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_editPart = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_pricing = nullptr;

    QLabel *m_costNote = nullptr;
    UnboundGrid *m_costGrid = nullptr;
    QPushButton *m_editCost = nullptr;
    QLabel *m_editNote = nullptr;
    QLineEdit *m_dirty = nullptr;
};
