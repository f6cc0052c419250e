/*
 * Lets the user pick the length of the analysis from a three-item list and keeps it in the record
 * as a period, one more than the years shown. The list has to be filled before loading selects the
 * item for the stored period; saving turns the selected item back into a period. Each change of
 * the selection also marks a numeric field kept out of sight.
 */
#include "params/analysisperioddialog.h"

#include "common/format.h"
#include "common/strings.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/numericfield.h"
#include "platform/widgets/spinbutton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "frmAnalysisPeriod";
constexpr int32_t kCaption = 0;
constexpr int32_t kYears = 61; // "%s years"
constexpr int kFirstListedYears = 3;
constexpr int kListedPeriods = 3;
constexpr int kWidth = 420;

} // namespace

// Period 5 is item 1 and reads as 4 years. A stored 9 selects item 2, and saving then writes 6 in
// its place.
int periodListItem(int16_t period)
{
    return period == 4 ? 0 : period == 5 ? 1 : 2;
}

// An index of -1, a list without a selection, gives 6 as well.
int16_t periodOfListItem(int item)
{
    return item == 0 ? 4 : item == 1 ? 5 : 6;
}

AnalysisPeriodDialog::AnalysisPeriodDialog(const PageContext &context)
    : RecordPage(context, kModule, kTextBase, kHelpId)
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    QGroupBox *frame = addFrame(panel, QStringLiteral("fra1(0)"), 5);
    QGridLayout *grid = gridOf(frame);
    QLabel *label = addLabel(frame, QStringLiteral("lbl(10)"), 60);
    m_periods = new QComboBox(frame);
    m_periods->setObjectName(QStringLiteral("cbo0(0)"));
    m_periods->setEditable(false);
    m_periods->setFocus(Qt::OtherFocusReason);
    label->setBuddy(m_periods);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_periods, 0, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(frame);
    layout->addStretch(1);
    setLeastWidth(kWidth);

    // Outside the layout, moved below the panel's edge at loading: it carries the
    // changed mark, and a hidden text box would not count as changed. It takes
    // no focus, so no key can reach it.
    m_carrier = addNumericField(panel, QStringLiteral("tnm0(0)"), QStringLiteral("tnm|0|-100|500|1|0|:"), 4);
    m_carrier.field->setFocusPolicy(Qt::NoFocus);
    m_carrier.spinner->setFocusPolicy(Qt::NoFocus);
    for (QWidget *part : m_carrier.spinner->findChildren<QWidget *>())
        part->setFocusPolicy(Qt::NoFocus);
    m_carrier.field->setText(QStringLiteral("0"));

    // The signal follows the index, not the user: it also fires when LoadCtlsFromParms selects an
    // item other than the current one.
    connect(m_periods, &QComboBox::currentIndexChanged, this, [this] { SetChangedMark(m_carrier.field); });
}

bool AnalysisPeriodDialog::LocalizeForm()
{
    RecordPage::LocalizeForm();
    setWindowTitle(pageText(kCaption));
    m_carrier.field->move(0, 2 * height());
    m_carrier.spinner->move(m_carrier.field->width(), 2 * height());
    // Clearing the list and adding its first item both move the current index, which would set the
    // changed mark without any choice made.
    const QSignalBlocker quiet(m_periods);
    m_periods->clear();
    const NumberFormat format(intl());
    // The order must match periodListItem: 3 years is item 0 and period 4, 5 years is item 2 and
    // period 6.
    for (int years = kFirstListedYears; years < kFirstListedYears + kListedPeriods; ++years)
        m_periods->addItem(sPrint(pageText(kYears), {format.Fmt(years, 0, false)}));
    return true;
}

void AnalysisPeriodDialog::LoadCtlsFromParms()
{
    m_periods->setCurrentIndex(periodListItem(roi().analysisPeriod));
}

void AnalysisPeriodDialog::SaveParmsFromCtls()
{
    roi().analysisPeriod = periodOfListItem(m_periods->currentIndex());
}

bool ShowAnalysisPeriodDialog(const PageContext &context, const ModalRunner &runModal)
{
    Routine r(TraceLevel::Events, kModule, "ShowAnalysisPeriodDialog");
    return r.run(
        [&] {
            AnalysisPeriodDialog dialog(context);
            dialog.load();
            return ShowTabbedForm(&dialog, 0, context.dialogOK, runModal);
        },
        false);
}
