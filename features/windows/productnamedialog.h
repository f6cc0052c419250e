#pragma once

// The product-name dialog frmFBAIntro: names the product that Kellwander is
// compared with (at most 20 characters), below an introduction to the analysis.

#include "features/windows/featurecontext.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class ProductNameDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 87;
    static constexpr int kMaxNameLength = 20;

    // Loading: captions, the introduction, the current name; the dialog flag cleared.
    ProductNameDialog(FeatureContext context, std::function<void()> setDirty, QWidget *frame);

    QPlainTextEdit *introText() const { return m_intro; }
    QLineEdit *nameBox() const { return m_name; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The buttons as the user presses them (the dialog stays open when a check fails).
    void cmdOK_Click();
    void cmdCancel_Click();

    // Escape is Cancel.
    void reject() override { cmdCancel_Click(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LocalizeForm();

    FeatureContext m_context;
    std::function<void()> m_setDirty;
    QPlainTextEdit *m_intro = nullptr;
    QLabel *m_label = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};
