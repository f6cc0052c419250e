#pragma once

// frmParmPartEdit: adds or edits one licence part. The user chooses one
// category of the catalogue (one row each) and gives its quantity and unit
// price; OK copies the chosen row into the hand-over part, whose year column
// stays as the page set it. It never marks the analysis changed.

#include "params/parameterpage.h"
#include "params/parteditorrows.h"

#include <array>

class QLabel;
class QRadioButton;

class LicensePartEditor : public ParameterPage
{
    Q_OBJECT
public:
    static constexpr int32_t kTextBase = 22600;
    static constexpr int kPricingHelpId = 91;

    LicensePartEditor(const PageContext &context, QWidget *owner, PartEditMode mode,
                      const LicenseCatalogue &catalogue, LicensePart &buffer);

    QRadioButton *option(int i) const { return m_options.at(std::size_t(i)); }
    NumericField *quantity(int i) const { return m_quantities.at(std::size_t(i)).field; }
    NumericField *unitCost(int i) const { return m_unitCosts.at(std::size_t(i)).field; }
    SpinButton *quantitySpinner(int i) const { return m_quantities.at(std::size_t(i)).spinner; }
    SpinButton *unitCostSpinner(int i) const { return m_unitCosts.at(std::size_t(i)).spinner; }
    QLabel *priceHeading() const { return m_priceHeading; }
    QPushButton *pricingButton() const { return m_pricing; }

protected:
    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void pageSpecificLoading() override;
    void AddCurrencyToLabels() override;
    bool ValidateModelConstraints() override;
    void SaveParmsFromCtls() override;

private:
    void ConfigureForm();
    void onPartToggled(int i, bool value);
    int selectedRow() const;

    static constexpr int kRows = PartEditorRows::kRows;

    PartEditMode m_mode;
    const LicenseCatalogue &m_catalogue;
    LicensePart &m_buffer;
    std::array<QRadioButton *, kRows> m_options{};
    std::array<NumericEntry, kRows> m_quantities;
    std::array<NumericEntry, kRows> m_unitCosts;
    QLabel *m_intro = nullptr;
    QLabel *m_descriptionHeading = nullptr;
    QLabel *m_quantityHeading = nullptr;
    QLabel *m_priceHeading = nullptr;
    QPushButton *m_pricing = nullptr;
};
