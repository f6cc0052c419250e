#pragma once

// The add dialog frmFBAadd: a new feature's name (at most 58 characters) and
// benefit (at most 128). Given a name, it shows an existing feature instead:
// the boxes that came filled are read-only.

#include "common/windows/onepagedialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class AddFeatureDialog : public OnePageDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 54;
    static constexpr int kMaxNameLength = 58;
    static constexpr int kMaxBenefitLength = 128;

    // Loading: an empty name or benefit shows the placeholder "Feature" or
    // "Benefit" (editable, and taken as typed); the dialog flag cleared.
    AddFeatureDialog(const QString &feature, const QString &benefit, bool &dialogOK, QWidget *frame);

    // What OK left: the trimmed texts.
    QString feature() const { return m_feature; }
    QString benefit() const { return m_benefit; }

    QLineEdit *nameBox() const { return m_name; }
    QPlainTextEdit *benefitBox() const { return m_benefitBox; }

    void onOkClicked() override;
    void onCancelClicked() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LocalizeForm();
    void limitBenefit();

    bool &m_dialogOK;
    QString m_feature;
    QString m_benefit;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_benefitLabel = nullptr;
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_benefitBox = nullptr;
};
