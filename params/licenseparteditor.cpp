#include "params/licenseparteditor.h"

#include "common/messages.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "common/windows/numericfield.h"
#include "params/pagewidgets.h"
#include "platform/widgets/spinbutton.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "PRMPRTED";
constexpr int kHelpId = 0; // the help contents

// Offsets in the editor's block of texts.
enum TextOffset : int32_t {
    AddCaption = 0,
    EditCaption = 1,
    Tabs = 2,
    QuantityHeading = 60,
    DescriptionHeading = 61,
    PriceHeading = 62,
    Intro = 63,
};

enum TextId : int32_t {
    PricingText = 181,
    SelectAPart = 5208,
};

const QString kQuantityRule = QStringLiteral("tnm|0|1|999999|1|0|:");
const QString kUnitCostRule = QStringLiteral("tnm|0|0|999999999999|100|0|:");

} // namespace

LicensePartEditor::LicensePartEditor(const PageContext &context, QWidget *owner, PartEditMode mode,
                                     const LicenseCatalogue &catalogue, LicensePart &buffer)
    : ParameterPage(editorContext(context), kModule, kTextBase, kHelpId), m_mode(mode),
      m_catalogue(catalogue), m_buffer(buffer)
{
    if (owner)
        setParent(owner, windowFlags());
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    m_intro = namedLabel(panel, "lbl(1)", LabelWrap::Yes);
    layout->addWidget(m_intro);

    auto *rows = new QGridLayout;
    m_descriptionHeading = namedLabel(panel, "lbl(2)");
    m_quantityHeading = namedLabel(panel, "lbl(3)");
    m_priceHeading = namedLabel(panel, "lbl(0)");
    rows->addWidget(m_descriptionHeading, 0, 0);
    rows->addWidget(m_quantityHeading, 0, 1, 1, 2);
    rows->addWidget(m_priceHeading, 0, 3, 1, 2);
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000000000000"));
    for (int i = 0; i < kRows; ++i) {
        auto *option = new QRadioButton(panel);
        option->setObjectName(QStringLiteral("optPart(%1)").arg(i));
        option->hide();
        m_options[std::size_t(i)] = option;
        NumericEntry &quantity = m_quantities[std::size_t(i)];
        NumericEntry &price = m_unitCosts[std::size_t(i)];
        quantity = addNumericField(panel, QStringLiteral("tnmQuantity(%1)").arg(i), kQuantityRule, 6);
        price = addNumericField(panel, QStringLiteral("tnmUnitCost(%1)").arg(i), kUnitCostRule, 12);
        quantity.spinner->setObjectName(QStringLiteral("spnQuantity(%1)").arg(i));
        price.spinner->setObjectName(QStringLiteral("spnUnitCost(%1)").arg(i));
        quantity.field->setFixedWidth(fieldWidth * 6 / 10);
        price.field->setFixedWidth(fieldWidth);
        for (QWidget *control :
             {static_cast<QWidget *>(quantity.field), static_cast<QWidget *>(quantity.spinner),
              static_cast<QWidget *>(price.field), static_cast<QWidget *>(price.spinner)})
            control->setEnabled(false);
        rows->addWidget(option, i + 1, 0);
        rows->addWidget(quantity.field, i + 1, 1);
        rows->addWidget(quantity.spinner, i + 1, 2);
        rows->addWidget(price.field, i + 1, 3);
        rows->addWidget(price.spinner, i + 1, 4);
        // The row losing its choice reports too; only the chosen one counts.
        connect(option, &QRadioButton::toggled, this, [this, i](bool value) {
            if (value)
                onPartToggled(i, value);
        });
    }
    rows->setColumnStretch(0, 1);
    layout->addLayout(rows);
    layout->addStretch(1);

    m_pricing = new QPushButton(DllLoadString(PricingText), this);
    m_pricing->setObjectName(QStringLiteral("cmdPricing1(0)"));
    m_pricing->setAutoDefault(false);
    layout->addWidget(m_pricing, 0, Qt::AlignRight);
    connect(m_pricing, &QPushButton::clicked, this, [] { HelpButton(kPricingHelpId); });
    setMinimumWidth(520);
}

bool LicensePartEditor::LocalizeForm()
{
    setTabCaptions(pageText(Tabs));
    m_quantityHeading->setText(pageText(QuantityHeading));
    m_descriptionHeading->setText(pageText(DescriptionHeading));
    m_priceHeading->setText(pageText(PriceHeading));
    m_intro->setText(pageText(Intro));
    ConfigureForm();
    return true;
}

void LicensePartEditor::ConfigureForm()
{
    Routine r(TraceLevel::Events, kModule, "ConfigureForm");
    r.run([&] {
        setWindowTitle(pageText(m_mode == PartEditMode::Edit ? EditCaption : AddCaption));
        for (int i = 0; i < kRows; ++i) {
            m_options[std::size_t(i)]->setText(m_catalogue[i + 1].Category + u' ');
            m_options[std::size_t(i)]->show();
        }
    });
}

void LicensePartEditor::pageSpecificLoading()
{
    // The first key typed goes to the part's quantity, or to the choice of a
    // part while none is chosen; not to the tab.
    const int row = selectedRow();
    if (row >= 0)
        m_quantities[std::size_t(row)].field->setFocus(Qt::OtherFocusReason);
    else
        m_options[0]->setFocus(Qt::OtherFocusReason);
}

void LicensePartEditor::LoadCtlsFromParms()
{
    const PartEditorRows start(m_catalogue, m_mode, m_buffer);
    for (int i = 0; i < kRows; ++i) {
        m_quantities[std::size_t(i)].field->setValue(start.row(i).quantity);
        m_unitCosts[std::size_t(i)].field->setValue(start.row(i).unitCost);
    }
    if (start.selected() >= 0)
        m_options[std::size_t(start.selected())]->setChecked(true);
}

void LicensePartEditor::AddCurrencyToLabels()
{
    m_priceHeading->setText(sPrint(m_priceHeading->text(), {intl().sCurrency}));
}

void LicensePartEditor::onPartToggled(int i, bool value)
{
    for (int k = 0; k < kRows; ++k) {
        m_quantities[std::size_t(k)].field->setEnabled(false);
        m_quantities[std::size_t(k)].spinner->setEnabled(false);
        m_unitCosts[std::size_t(k)].field->setEnabled(false);
        m_unitCosts[std::size_t(k)].spinner->setEnabled(false);
    }
    if (value) {
        m_quantities[std::size_t(i)].field->setEnabled(true);
        m_quantities[std::size_t(i)].spinner->setEnabled(true);
        m_unitCosts[std::size_t(i)].field->setEnabled(true);
        m_unitCosts[std::size_t(i)].spinner->setEnabled(true);
    }
    // Choosing a row counts as a change for Cancel.
    SetChangedMark(m_quantities[0].field);
}

int LicensePartEditor::selectedRow() const
{
    for (int i = 0; i < kRows; ++i) {
        if (m_options[std::size_t(i)]->isChecked())
            return i;
    }
    return -1;
}

bool LicensePartEditor::ValidateModelConstraints()
{
    if (selectedRow() >= 0)
        return true;
    MsgBoxExclaim(DllLoadString(SelectAPart));
    return false;
}

void LicensePartEditor::SaveParmsFromCtls()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_buffer.Category = PartEditorRows::categoryOf(m_options[std::size_t(row)]->text());
    m_buffer.Quantity = m_quantities[std::size_t(row)].field->value();
    m_buffer.UnitCost = m_unitCosts[std::size_t(row)].field->value();
}
