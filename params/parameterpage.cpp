#include "params/parameterpage.h"

#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/numericfield.h"
#include "common/windows/windowplacement.h"
#include "params/pagegeometry.h"
#include "platform/widgets/spinbutton.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

enum TextId : int32_t {
    CancelChanges = 1001,
    Back = 165,
    Next = 166,
};

QPushButton *button(QWidget *parent, const char *name, int32_t textId)
{
    auto *b = new QPushButton(DllLoadString(textId), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

PageContext editorContext(const PageContext &page)
{
    PageContext context = page;
    context.setDirty = nullptr;
    return context;
}

ParameterPage::ParameterPage(const PageContext &context, const char *sourceName, int32_t textBase, int helpId)
    : QDialog(context.frame), m_context(context), m_source(sourceName), m_textBase(textBase), m_helpId(helpId)
{
    setObjectName(QString::fromLatin1(sourceName));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("itb"));
    layout->addWidget(m_tabs, 1);

    const DialogButtons buttons = addDialogButtons(this, layout, m_helpId);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    m_help = buttons.help;
    m_back = button(this, "cmdPrev", Back);
    m_next = button(this, "cmdNext", Next);
    m_back->hide();
    m_next->hide();
    buttons.row->insertWidget(0, m_back);
    buttons.row->insertWidget(1, m_next);

    connect(m_ok, &QPushButton::clicked, this, &ParameterPage::onOkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &ParameterPage::onCancelClicked);
    connect(m_tabs, &QTabWidget::currentChanged, this, &ParameterPage::tabSwitched);
}

ParameterPage::~ParameterPage() = default;

void ParameterPage::load()
{
    Routine r(TraceLevel::Events, m_source, "Form_Load");
    r.run([&] {
        RemoveItemsFromSysmenu(this);
        DisableCloseOnSysmenu(this);
        if (m_context.frame)
            CenterForm(m_context.frame, this);
        {
            Routine localize(TraceLevel::Utilities, m_source, "LocalizeForm");
            localize.run([&] { LocalizeForm(); });
        }
        {
            Routine loadFields(TraceLevel::Events, m_source, "LoadCtlsFromParms");
            loadFields.run([&] { LoadCtlsFromParms(); });
        }
        {
            Routine currency(TraceLevel::Events, m_source, "AddCurrencyToLabels");
            currency.run([&] { AddCurrencyToLabels(); });
        }
        SetClean(this);
        pageSpecificLoading();
        // Centred again now that its captions and fields decide its size.
        fitToContents(*this, m_context.frame);
    });
    // A page whose loading failed part-way is still shown, and still not accepted.
    m_context.dialogOK = false;
    m_currentTab = m_tabs->currentIndex();
    m_tabFlags = QList<bool>(m_tabs->count(), false);
}

QWidget *ParameterPage::addTab(const QString &panelName)
{
    auto *panel = new QWidget(m_tabs);
    panel->setObjectName(panelName);
    const QSignalBlocker quiet(m_tabs);
    m_tabs->addTab(panel, QString());
    return panel;
}

void ParameterPage::setTabCaptions(const QString &captions)
{
    const QStringList labels = captions.split(u'|');
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabText(i, labels.value(i));
}

NumericEntry ParameterPage::addNumericField(QWidget *parent, const QString &name, const QString &rule,
                                            int maxLength)
{
    NumericEntry entry;
    entry.field = new NumericField(m_context.intl, parent);
    entry.field->setObjectName(name);
    entry.field->setTag(rule);
    entry.field->setMaxLength(maxLength);
    entry.field->setAlignment(Qt::AlignRight);
    entry.spinner = new SpinButton(parent);
    QString spinnerName = name;
    entry.spinner->setObjectName(spinnerName.replace(QStringLiteral("tnm"), QStringLiteral("spn")));
    entry.field->attachSpinner(entry.spinner);
    return entry;
}

QString ParameterPage::pageText(int32_t offset) const
{
    return DllLoadString(m_textBase + offset);
}

void ParameterPage::disableYearsOutsidePeriod(const QList<NumericEntry> &yearRow) const
{
    for (qsizetype index = m_context.roi.analysisPeriod; index < yearRow.size(); ++index) {
        if (index < 0)
            continue;
        yearRow.at(index).field->setEnabled(false);
        yearRow.at(index).spinner->setEnabled(false);
    }
}

void ParameterPage::focusInvalidField(QWidget *field)
{
    if (field && field->isEnabled() && field->isVisible()) {
        field->setFocus(Qt::OtherFocusReason);
        SelText(field);
    }
}

void ParameterPage::tabSwitched(int newTab)
{
    Routine r(TraceLevel::Events, m_source, "itb_Switch");
    r.run([&] {
        const int leaving = m_currentTab;
        if (newTab == leaving)
            return;
        QWidget *failing = nullptr;
        if (!SwitchTabIfValid(m_tabs, leaving, newTab,
                              [&] { return ValidateTab(this, m_tabs, leaving, failing); })) {
            focusInvalidField(failing);
            return;
        }
        m_currentTab = newTab;
        if (setsTabFlag() && newTab >= 0 && newTab < m_tabFlags.size())
            m_tabFlags[newTab] = true;
    });
}

void ParameterPage::onOkClicked()
{
    Routine r(TraceLevel::Events, m_source, "cmdOK_Click");
    r.run([&] {
        QWidget *failing = nullptr;
        if (!ValidateTab(this, m_tabs, m_tabs->currentIndex(), failing)) {
            focusInvalidField(failing);
            return;
        }
        bool valid = false;
        {
            Routine check(TraceLevel::Events, m_source, "ValidateModelConstraints");
            valid = check.run([&] { return ValidateModelConstraints(); }, false);
        }
        if (!valid)
            return;
        {
            Routine save(TraceLevel::Events, m_source, "SaveParmsFromCtls");
            save.run([&] { SaveParmsFromCtls(); });
        }
        if (m_context.setDirty)
            m_context.setDirty();
        m_context.dialogOK = true;
        done(QDialog::Accepted);
    });
}

void ParameterPage::onCancelClicked()
{
    Routine r(TraceLevel::Events, m_source, "cmdCancel_Click");
    r.run([&] {
        if (CheckForDirty(this) && MsgBoxQuestion(DllLoadString(CancelChanges), msg::YesNo) != msg::Yes)
            return;
        m_context.dialogOK = false;
        done(QDialog::Rejected);
    });
}

void ParameterPage::reject()
{
    onCancelClicked();
}
