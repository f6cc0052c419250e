/*
 * Edits the customer and preparer texts of an analysis, with an industry that comes either from a
 * list or from a free text box. The list is filled from string resources first, because loading
 * searches it for the stored industry. Text that matches no item goes into the box, with the last
 * item selected; saving reads the box only while that item is selected. One test, otherChosen,
 * decides both whether the box is visible and where the saved industry comes from.
 */
#include "params/customerdialog.h"

#include "common/hourglass.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/filetextfilter.h"
#include "common/windows/selectonfocus.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmCustomer";
constexpr int32_t kCaption = 0;
// The range has room for 18 industries; ids without a text are skipped when the list is filled.
constexpr int32_t kFirstIndustry = 800;
constexpr int32_t kLastIndustry = 817;
// Chosen for an analysis that names no industry.
constexpr int kDefaultIndustryItem = 2;

} // namespace

CustomerDialog::CustomerDialog(const PageContext &context) : RecordPage(context, kModule, kTextBase, kHelpId)
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, QStringLiteral("Label8"), 67));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    // Puts a caption in the first column and ties it to its box, so that the caption's shortcut
    // key moves the focus there. The pointer is taken as it stands at the call, so the box must be
    // created first.
    const auto label = [&](const char *name, int32_t offset, QLineEdit *buddy, int row) {
        QLabel *l = addLabel(panel, QString::fromLatin1(name), offset);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
    };
    m_name = addTextBox(panel, QStringLiteral("txtName"));
    label("label1", 60, m_name, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    m_company = addTextBox(panel, QStringLiteral("txtCompany"));
    label("label2", 63, m_company, 1);
    grid->addWidget(m_company, 1, 1, 1, 3);
    for (int line = 0; line < 3; ++line) {
        m_address[line] = addTextBox(panel, QStringLiteral("txtAdr(%1)").arg(line));
        grid->addWidget(m_address[line], 2 + line, 1, 1, 3);
    }
    // The three address lines share one caption, which leads to the first of them; the four
    // preparer lines do the same.
    label("label3", 62, m_address[0], 2);
    m_phone = addTextBox(panel, QStringLiteral("txtPhone"));
    label("label4", 61, m_phone, 5);
    grid->addWidget(m_phone, 5, 1);
    m_fax = addTextBox(panel, QStringLiteral("txtFax"));
    // Built by hand, since the helper above places captions in the first column only and this one
    // stands in the third.
    QLabel *faxLabel = addLabel(panel, QStringLiteral("label5"), 64);
    faxLabel->setBuddy(m_fax);
    grid->addWidget(faxLabel, 5, 2, Qt::AlignRight);
    grid->addWidget(m_fax, 5, 3);

    m_industry = new QComboBox(panel);
    m_industry->setObjectName(QStringLiteral("cboIndustry"));
    m_industry->setEditable(false);
    m_industry->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_otherIndustry = addTextBox(panel, QStringLiteral("txtBusinessOther"));
    QLabel *industryLabel = addLabel(panel, QStringLiteral("label6"), 65);
    industryLabel->setBuddy(m_industry);
    grid->addWidget(industryLabel, 6, 0);
    grid->addWidget(m_industry, 6, 1);
    grid->addWidget(m_otherIndustry, 6, 2, 1, 2);

    auto *line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 7, 0, 1, 4);
    for (int row = 0; row < 4; ++row) {
        m_preparer[row] = addTextBox(panel, QStringLiteral("txtPreparer(%1)").arg(row));
        grid->addWidget(m_preparer[row], 8 + row, 1, 1, 3);
    }
    label("label7", 66, m_preparer[0], 8);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    layout->addStretch(1);
    setLeastWidth(560);

    connect(m_industry, &QComboBox::currentIndexChanged, this, &CustomerDialog::industryChosen);
}

// Each text box gets the same typing limit and text filter; loading may raise the limit for a
// single box later.
QLineEdit *CustomerDialog::addTextBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(kMaxTyped);
    acceptOnlyFileText(box);
    selectAllOnFocus(box);
    return box;
}

bool CustomerDialog::LocalizeForm()
{
    RecordPage::LocalizeForm();
    setWindowTitle(pageText(kCaption));
    // Without the block, clearing and refilling would run industryChosen, which marks the name box
    // as changed and switches the other box on or off while the list is half built.
    const QSignalBlocker quiet(m_industry);
    m_industry->clear();
    for (int32_t id = kFirstIndustry; id <= kLastIndustry; ++id) {
        const QString industry = DllLoadString(id);
        if (!industry.isEmpty())
            m_industry->addItem(industry);
    }
    return true;
}

// The last item is found by count, as skipped ids make the list shorter. The test for an empty
// list matters: there the current index and count - 1 are both -1 and would compare equal.
bool CustomerDialog::otherChosen() const
{
    return m_industry->count() > 0 && m_industry->currentIndex() == m_industry->count() - 1;
}

void CustomerDialog::industryChosen()
{
    Routine r(TraceLevel::Events, kModule, "cboIndustry_Click");
    r.run([&] {
        // A list change is no text change: the name box carries it for Cancel.
        SetChangedMark(m_name);
        m_otherIndustry->setVisible(otherChosen());
    });
}

void CustomerDialog::LoadCtlsFromParms()
{
    const CustomerInfo &customer = roi().customer;
    // Typing is limited, what a file holds is not: a longer text stays whole.
    const auto load = [](QLineEdit *box, const QString &text) {
        // The limit has to go up before the text is set, because QLineEdit cuts a text to its
        // current limit. A name of 40 characters raises it to 40; one of 10 leaves it at 32.
        box->setMaxLength(qMax(kMaxTyped, int(text.size())));
        box->setText(text);
    };
    load(m_name, customer.Name);
    load(m_company, customer.Company);
    for (int line = 0; line < 3; ++line)
        load(m_address[line], customer.Adr[line]);
    load(m_phone, customer.Phone);
    load(m_fax, customer.Fax);
    for (int line = 0; line < 4; ++line)
        load(m_preparer[line], customer.Preparer[line]);

    m_otherIndustry->hide();
    // The match is case sensitive, so a stored text that differs from an item only in case counts
    // as an industry of its own and is shown in the box.
    const int exact = m_industry->findText(customer.Industry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (exact >= 0) {
        m_industry->setCurrentIndex(exact);
        // The last item names its industry in the box: an analysis whose industry
        // is that item's own text keeps it through OK.
        if (otherChosen())
            load(m_otherIndustry, customer.Industry);
    } else if (!customer.Industry.isEmpty()) {
        m_industry->setCurrentIndex(m_industry->count() - 1);
        load(m_otherIndustry, customer.Industry);
    } else {
        // qMin keeps the index inside a short list: with two items the second is chosen, and with
        // none the index is -1.
        m_industry->setCurrentIndex(qMin(kDefaultIndustryItem, m_industry->count() - 1));
    }
    // Set directly, because the list signals only when its index really changes; selecting the
    // item that is already current would leave the box hidden.
    m_otherIndustry->setVisible(otherChosen());
    m_name->setFocus(Qt::OtherFocusReason);
}

void CustomerDialog::SaveParmsFromCtls()
{
    CustomerInfo &customer = roi().customer;
    customer.Name = m_name->text();
    customer.Company = m_company->text();
    for (int line = 0; line < 3; ++line)
        customer.Adr[line] = m_address[line]->text();
    customer.Phone = m_phone->text();
    customer.Fax = m_fax->text();
    for (int line = 0; line < 4; ++line)
        customer.Preparer[line] = m_preparer[line]->text();
    // If the last item is chosen and the box is empty, an empty industry is stored, and the next
    // loading falls back to the default item.
    customer.Industry = otherChosen() ? m_otherIndustry->text() : m_industry->currentText();
}

bool ShowCustomerDialog(const PageContext &context, const ModalRunner &runModal)
{
    Routine r(TraceLevel::Events, kModule, "ShowCustomerDialog");
    return r.run(
        [&] {
            CustomerDialog dialog(context);
            {
                // The inner block ends the hourglass before the dialog runs, so that it covers the
                // loading only.
                HourglassScope busy;
                dialog.load();
            }
            runModal(dialog);
            return context.dialogOK;
        },
        false);
}
