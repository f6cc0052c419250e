/*
 * Shows the trace flags as check boxes, filled from the trace settings at construction and written
 * back on OK. The table from levels() ties the steps together: a box's index in m_levels is the
 * index of its flag in that table. Cancel goes to the inherited reject, so the flags and the
 * caller's dialogOK stay as they were.
 */
#include "common/windows/tracedialog.h"

#include "common/windows/dialogutils.h"
#include "common/windows/windowplacement.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr auto kModule = "frmTrace";
}

const QList<TraceDialog::Level> &TraceDialog::levels()
{
    // The order fixes the layout as well as the index by which the constructor and accept() pair a
    // box with its flag.
    static const QList<Level> table = {
        {TraceLevel::Model, "&Model "},         {TraceLevel::Events, "&Events "},
        {TraceLevel::Print, "&Print "},         {TraceLevel::FileIO, "&File Input/Output "},
        {TraceLevel::Callbacks, "&Callbacks "}, {TraceLevel::Utilities, "&Utilities "},
        {TraceLevel::Browsers, "&Browsers "},   {TraceLevel::Discovery, "&Discovery "},
        {TraceLevel::Movement, "&Movement "},   {TraceLevel::Views, "&Views"},
        {TraceLevel::Generic1, "Generic &1 "},  {TraceLevel::Generic2, "Generic &2 "},
    };
    return table;
}

TraceDialog::TraceDialog(QWidget *frame, bool &dialogOK)
    : QDialog(frame), m_dialogOK(dialogOK),
      m_flush(new QCheckBox(QStringLiteral("Fl&ush trace after each write "), this))
{
    Routine r(TraceLevel::Events, kModule, "Form_Load");
    setObjectName(QStringLiteral("frmTrace"));
    setWindowTitle(QStringLiteral("Trace"));

    auto *frameBox = new QGroupBox(QStringLiteral("Levels "), this);
    auto *boxes = new QVBoxLayout(frameBox);
    for (const Level &level : levels()) {
        auto *box = new QCheckBox(QString::fromLatin1(level.caption), frameBox);
        boxes->addWidget(box);
        m_levels.append(box);
    }
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TraceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TraceDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frameBox);
    layout->addWidget(m_flush);
    layout->addWidget(buttons);

    // Runs after the layout is complete, because centring needs the dialog's size and the loop
    // needs the boxes in m_levels.
    r.run([&] {
        RemoveItemsFromSysmenu(this);
        CenterForm(frame, this);
        for (int i = 0; i < m_levels.size(); ++i)
            m_levels.at(i)->setChecked(TraceFlagGet(levels().at(i).bit));
        m_flush->setChecked(TraceFlushGet());
        // This writes to the caller's own variable, which must therefore outlive the dialog.
        m_dialogOK = false;
    });
}

void TraceDialog::accept()
{
    Routine r(TraceLevel::Events, kModule, "cmdOK_Click");
    r.run([&] {
        for (int i = 0; i < m_levels.size(); ++i)
            TraceFlagSet(levels().at(i).bit, m_levels.at(i)->isChecked());
        TraceFlushSet(m_flush->isChecked());
        TraceFlagsSave();
        // Set last, so a step above that throws leaves the caller's flag false.
        m_dialogOK = true;
    });
    QDialog::accept();
}
