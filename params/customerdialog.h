#pragma once

// frmCustomer: who the analysis is for and who prepared it, printed on the
// report's cover sheet and kept in the analysis files. Follows the parameter
// pages' life cycle, with its own caption and without currency labels or checks
// across fields. The industry is one of a list, the last item of which stands
// for any other industry typed in the box beside it.

#include "params/recordpage.h"
#include "views/modalrunner.h"

#include <array>

class QComboBox;
class QLineEdit;

class CustomerDialog : public RecordPage
{
    Q_OBJECT
public:
    static constexpr int32_t kTextBase = 20400;
    static constexpr int kHelpId = 35;
    static constexpr int kMaxTyped = 32;

    explicit CustomerDialog(const PageContext &context);

    QLineEdit *nameBox() const { return m_name; }
    QLineEdit *companyBox() const { return m_company; }
    QLineEdit *addressBox(int line) const { return m_address.at(line); }
    QLineEdit *phoneBox() const { return m_phone; }
    QLineEdit *faxBox() const { return m_fax; }
    QComboBox *industryList() const { return m_industry; }
    QLineEdit *otherIndustryBox() const { return m_otherIndustry; }
    QLineEdit *preparerBox(int line) const { return m_preparer.at(line); }

protected:
    bool LocalizeForm() override;
    void LoadCtlsFromParms() override;
    void SaveParmsFromCtls() override;

private:
    QLineEdit *addTextBox(QWidget *parent, const QString &name);
    void industryChosen();
    bool otherChosen() const;

    QLineEdit *m_name = nullptr;
    QLineEdit *m_company = nullptr;
    std::array<QLineEdit *, 3> m_address{};
    QLineEdit *m_phone = nullptr;
    QLineEdit *m_fax = nullptr;
    QComboBox *m_industry = nullptr;
    QLineEdit *m_otherIndustry = nullptr;
    std::array<QLineEdit *, 4> m_preparer{};
};

// Loads the dialog under the hourglass and shows it modally; true when accepted
// (the dialog has then marked the analysis changed).
bool ShowCustomerDialog(const PageContext &context, const ModalRunner &runModal);
