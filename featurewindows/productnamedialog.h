#pragma once

// The product-name dialog frmFBAIntro: names the product that Kellwander is
// compared with (at most 20 characters), below an introduction to the analysis.

#include "featurewindows/featurecontext.h"

#include "common/windows/onepagedialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class ProductNameDialog : public OnePageDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 87;
    static constexpr int kMaxNameLength = 20;

    // Loading: captions, the introduction, the current name; the dialog flag cleared.
    ProductNameDialog(FeatureContext context, std::function<void()> setDirty, QWidget *frame);

    QPlainTextEdit *introText() const { return m_intro; }
    QLineEdit *nameBox() const { return m_name; }

    void onOkClicked() override;
    void onCancelClicked() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LocalizeForm();

    FeatureContext m_context;
    std::function<void()> m_setDirty;
    QPlainTextEdit *m_intro = nullptr;
    QLabel *m_label = nullptr;
    QLineEdit *m_name = nullptr;
};
