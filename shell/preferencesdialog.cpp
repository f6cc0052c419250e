/*
 * Builds the Preferences dialog from string resources, shows the current settings in its controls
 * and, on OK, copies the controls back. The tip, exit and introduction settings are shown from the
 * session's preferences, while the graph printing choice is read from the settings file. Nothing
 * is stored while the user edits, so Cancel just closes the dialog. The constructor fills the
 * delay list so that an entry's position is its delay, and accept() relies on this when it stores
 * the position as seconds.
 */
#include "shell/preferencesdialog.h"

#include "common/format.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/windowplacement.h"
#include "shell/preferences.h"
#include "shell/session.h"
#include "shell/shellframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto kModule = "frmConfig";
// Bounds both the filling of the delay list and the clamp on the stored value, so the list has
// positions 0 to 5 and the clamped index always names one of them.
constexpr int kLongestListedDelay = 5;

// The layout installs itself on the box, so callers can use box->layout() without a null check and
// may cast it to QVBoxLayout.
QGroupBox *frameBox(QWidget *parent, int32_t captionId)
{
    auto *box = new QGroupBox(DllLoadString(captionId), parent);
    new QVBoxLayout(box);
    return box;
}

} // namespace

PreferencesDialog::PreferencesDialog(Session &session, ShellFrame &frame, QWidget *parent)
    : QDialog(parent), m_session(session), m_frame(frame), m_tabs(new QTabWidget(this)),
      m_tipDelay(new QComboBox(this)), m_confirmExit(new QCheckBox(this)),
      m_alwaysShowIntro(new QCheckBox(this)), m_greyScale(new QRadioButton(this)),
      m_crossHatch(new QRadioButton(this))
{
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmConfig"));
    m_tabs->setObjectName(QStringLiteral("itb"));
    m_tipDelay->setObjectName(QStringLiteral("cboTipDelay"));
    m_confirmExit->setObjectName(QStringLiteral("chkConfirmExit"));
    m_alwaysShowIntro->setObjectName(QStringLiteral("chkAlwaysShowIntro"));
    m_greyScale->setObjectName(QStringLiteral("optGraphPrint(0)"));
    m_crossHatch->setObjectName(QStringLiteral("optGraphPrint(1)"));

    r.run([&] {
        setWindowTitle(DllLoadString(20100));
        auto *general = new QWidget(m_tabs);
        auto *generalLayout = new QVBoxLayout(general);

        QGroupBox *tips = frameBox(general, 20109);
        auto *tipRow = new QHBoxLayout;
        auto *tipLabel = new QLabel(DllLoadString(20160), tips);
        tipLabel->setObjectName(QStringLiteral("lblTip"));
        tipLabel->setBuddy(m_tipDelay);
        tipRow->addWidget(tipLabel);
        tipRow->addWidget(m_tipDelay);
        static_cast<QVBoxLayout *>(tips->layout())->addLayout(tipRow);

        QGroupBox *confirmation = frameBox(general, 20108);
        m_confirmExit->setText(DllLoadString(20121));
        confirmation->layout()->addWidget(m_confirmExit);

        QGroupBox *introduction = frameBox(general, 20106);
        m_alwaysShowIntro->setText(DllLoadString(20120));
        introduction->layout()->addWidget(m_alwaysShowIntro);

        QGroupBox *graphPrinting = frameBox(general, 20107);
        m_greyScale->setText(DllLoadString(20145));
        m_crossHatch->setText(DllLoadString(20144));
        // addWidget makes the box the parent of both buttons. Radio buttons with the same parent
        // exclude each other, so this also makes the two a group of their own.
        graphPrinting->layout()->addWidget(m_greyScale);
        graphPrinting->layout()->addWidget(m_crossHatch);

        for (QGroupBox *box : {tips, confirmation, introduction, graphPrinting})
            generalLayout->addWidget(box);

        // The Display Units page is not in use: its tab is not shown.
        auto *units = new QWidget(m_tabs);
        auto *unitsLayout = new QVBoxLayout(units);
        QGroupBox *rounding = frameBox(units, 20105);
        int index = 0;
        // The string ids run downwards while the object names count up: optCurrencyUnits(0) shows
        // text 20143 and optCurrencyUnits(3) shows 20140.
        for (int32_t id : {20143, 20142, 20141, 20140}) {
            auto *option = new QRadioButton(DllLoadString(id), rounding);
            option->setObjectName(QStringLiteral("optCurrencyUnits(%1)").arg(index++));
            rounding->layout()->addWidget(option);
        }
        unitsLayout->addWidget(rounding);

        // One string holds both captions, separated by a bar. value() gives an empty caption when
        // a part is absent, where plain indexing would run past the end.
        const QStringList tabCaptions = DllLoadString(20102).split(u'|');
        m_tabs->addTab(general, tabCaptions.value(0));
        m_tabs->addTab(units, tabCaptions.value(1));
        m_tabs->setTabVisible(1, false);

        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_tabs);
        const DialogButtons buttons = addDialogButtons(this, layout, kHelpContext);
        connect(buttons.ok, &QPushButton::clicked, this, &PreferencesDialog::accept);
        connect(buttons.cancel, &QPushButton::clicked, this, &PreferencesDialog::reject);

        // The delay list: its position is the delay in seconds, 0 = Never.
        const NumberFormat format(m_session.intl);
        m_tipDelay->addItem(DllLoadString(20161));
        for (int seconds = 1; seconds <= kLongestListedDelay; ++seconds) {
            const QString number = format.Fmt(seconds, 0, true);
            // One second has a text of its own, 20163; the delays from 2 to 5 share 20162, with
            // the number filled in.
            m_tipDelay->addItem(sPrint(DllLoadString(seconds == 1 ? 20163 : 20162), {number}));
        }
        // A stored delay outside the list shows its nearest entry.
        m_tipDelay->setCurrentIndex(std::clamp<int>(m_session.prefs.tipDelay, 0, kLongestListedDelay));
        m_confirmExit->setChecked(m_session.prefs.confirmExit);
        (prefs::readGraphPrint(m_session.program.iniFile) == 1 ? m_crossHatch : m_greyScale)
            ->setChecked(true);
        m_alwaysShowIntro->setChecked(m_session.prefs.alwaysShowIntro != 0);

        RemoveItemsFromSysmenu(this);
        CenterForm(parent, this);
    });
}

void PreferencesDialog::accept()
{
    Routine r(TraceLevel::Events, kModule, "cmdOK_Click");
    r.run([&] {
        Preferences &p = m_session.prefs;
        // The position is the delay itself. A stored 9 was shown as entry 5, so OK turns it into 5
        // even if the user left the list alone.
        p.tipDelay = static_cast<int16_t>(m_tipDelay->currentIndex());
        // Position 0 means no tips, not tips without delay, so no delay is sent for it; the
        // frame's tips are switched off below instead.
        if (p.tipDelay > 0)
            m_frame.setTipDelay(p.tipDelayMilliseconds());
        p.tipHelp = p.tipDelay != 0;
        m_frame.setTipsEnabled(p.tipHelp);
        p.confirmExit = m_confirmExit->isChecked();
        // The constructor reads this value back from the same file: 1 selects cross-hatching and
        // any other value grey scale.
        prefs::writeGraphPrint(m_session.program.iniFile, m_crossHatch->isChecked() ? 1 : 0);
        // Checked is stored as -1, not 1, so readers should test for non-zero, as the constructor
        // does.
        p.alwaysShowIntro = m_alwaysShowIntro->isChecked() ? -1 : 0;
        prefs::writeAlwaysShowIntro(m_session.program.iniFile, p.alwaysShowIntro);
    });
    QDialog::accept();
}
