/*
 * Fills eight number fields and keeps five of them proposed from the number of clients while
 * m_switch is on. A change in a computing field recalculates the calls and head counts through
 * m_proposals; a change in a support or staff field is reported to m_switch. Because setting a
 * field from code also emits textChanged, the Update methods bracket their writes with
 * beginProposing and endProposing. Loading fills the fields first, and pageSpecificLoading turns
 * the switch on afterwards.
 */
#include "params/introprofilepage.h"

#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/numericfield.h"
#include "params/pagewidgets.h"
#include "platform/widgets/spinbutton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "PRMINTRO";

// Offsets in the page's block of texts.
enum TextOffset : int32_t {
    Caption = 0,
    Tabs = 2,
    StaffFrame = 5,
    SupportFrame = 6,
    ComputingFrame = 7,
    NoteDesign = 60,
    Heading = 70,
    Sources = 69,
};

// A complete id for DllLoadString, not an offset in the page's block.
constexpr int32_t kNote = 5206;

// One row of a frame: object names of field and label, the label's text offset, and the rule and
// length handed to addNumericField.
struct FieldLayout {
    const char *name;
    const char *label;
    int32_t labelOffset;
    const char *rule;
    int length;
};

// The order in these three tables is binding: the header's accessors pick fields by index, so
// servers() is the first entry here and clients() the second.
constexpr std::array<FieldLayout, 2> kComputing = {{
    {"tnm1(0)", "lbl(10)", 67, "tnm|0|0|999999|10|0|:", 6},
    {"tnm1(1)", "lbl(0)", 68, "tnm|0|0|999999|10|0|:", 6},
}};
constexpr std::array<FieldLayout, 3> kSupport = {{
    {"tnm2(0)", "lbl(3)", 64, "tnm|0|0|999999|1|0|:", 6},
    {"tnm2(1)", "lbl(16)", 66, "tnm|0|0|480|1|0|:", 3},
    {"tnm2(2)", "lbl(4)", 65, "tnm|0|0|10080|5|0|:", 5},
}};
// LAN managers, support managers, support staff. The managers come before the staff they are
// calculated from, so the display order is not the order of calculation.
constexpr std::array<FieldLayout, 3> kStaff = {{
    {"tnm3(0)", "lbl(9)", 62, "tnm|1|0|99999|1|1|:", 7},
    {"tnm3(1)", "lbl(8)", 63, "tnm|1|0|99999|1|1|:", 7},
    {"tnm3(2)", "lbl(11)", 61, "tnm|1|0|99999|1|1|:", 7},
}};

} // namespace

// The profile serves here as the source of ratios; SaveParmsFromCtls later writes counts into
// those same fields.
IntroProfilePage::IntroProfilePage(const PageContext &context)
    : ParameterPage(context, kModule, kTextBase, kHelpId), m_proposals(context.roi.introProfile)
{
    QWidget *profile = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(profile);
    m_heading = namedLabel(profile, "lbl(14)", LabelWrap::Yes);
    layout->addWidget(m_heading);

    // Builds one group box and fills entries in step with layouts. Both arrays must have the same
    // size, since the loop runs to layouts.size() and indexes entries with it.
    const auto frame = [&](const char *name, auto &entries, const auto &layouts) {
        auto *box = new QGroupBox(profile);
        box->setObjectName(QString::fromLatin1(name));
        auto *grid = new QGridLayout(box);
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            QLabel *label = namedLabel(box, layouts[i].label, LabelWrap::Yes);
            // The label gets its text later, when LocalizeForm walks m_labels.
            m_labels.append({label, layouts[i].labelOffset});
            entries[i] = addNumericField(box, QString::fromLatin1(layouts[i].name),
                                         QString::fromLatin1(layouts[i].rule), layouts[i].length);
            // One column of equal fields, wide enough for the longest rule.
            entries[i].field->setFixedWidth(
                entries[i].field->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
            label->setBuddy(entries[i].field);
            grid->addWidget(label, int(i), 0);
            grid->addWidget(entries[i].field, int(i), 1);
            grid->addWidget(entries[i].spinner, int(i), 2);
        }
        grid->setColumnStretch(0, 1);
        layout->addWidget(box);
        return box;
    };
    m_fraComputing = frame("fra1(0)", m_computing, kComputing);
    m_fraSupport = frame("fra2(0)", m_support, kSupport);
    m_fraStaff = frame("fra3(0)", m_staff, kStaff);
    m_sources = namedLabel(profile, "lbl(15)", LabelWrap::Yes);
    layout->addWidget(m_sources);
    layout->addStretch(1);

    QWidget *notePanel = addTab(QStringLiteral("pnl(1)"));
    auto *noteLayout = new QVBoxLayout(notePanel);
    m_note = namedLabel(notePanel, "lblNote", LabelWrap::Yes);
    noteLayout->addWidget(m_note);
    noteLayout->addStretch(1);
    // Room for the labels on one or two lines beside their fields.
    setMinimumWidth(640);

    // Servers and clients share one handler, though the proposals read just the clients.
    for (const NumericEntry &entry : m_computing)
        connect(entry.field, &QLineEdit::textChanged, this, &IntroProfilePage::computingFigureChanged);
    // Call length and downtime are in this group as well: editing them is reported to the switch
    // although neither is ever proposed.
    for (const auto *group : {&m_support, &m_staff}) {
        for (const NumericEntry &entry : *group)
            connect(entry.field, &QLineEdit::textChanged, this, [this] { m_switch.supportFigureChanged(); });
    }
}

// Searches the three groups for the field and returns null when it belongs to none of them.
SpinButton *IntroProfilePage::spinnerOf(NumericField *field) const
{
    for (const auto *group : {&m_support, &m_staff}) {
        for (const NumericEntry &entry : *group) {
            if (entry.field == field)
                return entry.spinner;
        }
    }
    for (const NumericEntry &entry : m_computing) {
        if (entry.field == field)
            return entry.spinner;
    }
    return nullptr;
}

bool IntroProfilePage::LocalizeForm()
{
    setWindowTitle(pageText(Caption));
    setTabCaptions(pageText(Tabs));
    m_fraStaff->setTitle(pageText(StaffFrame));
    m_fraSupport->setTitle(pageText(SupportFrame));
    m_fraComputing->setTitle(pageText(ComputingFrame));
    m_heading->setText(pageText(Heading));
    m_sources->setText(pageText(Sources));
    // Provisional text, replaced by kNote in pageSpecificLoading.
    m_note->setText(pageText(NoteDesign));
    for (const auto &[label, offset] : m_labels)
        label->setText(pageText(offset));
    return true;
}

// Takes four figures from the profile and calculates the other four. The calls and head counts are
// not read from their profile fields directly, because those hold ratios at this point.
void IntroProfilePage::LoadCtlsFromParms()
{
    const IntroProfile &profile = roi().introProfile;
    servers()->setValue(profile.NumServers);
    clients()->setValue(profile.NumClients);
    // Reads the clients field, so it must follow the line that sets it.
    UpdateSupportCallsPerWeek();
    callLength()->setValue(profile.AvgCallLength);
    downtime()->setValue(profile.ServerDowntimePerWeekPerServer);
    UpdateStaffHeadcounts();
}

void IntroProfilePage::pageSpecificLoading()
{
    m_note->setText(DllLoadString(kNote));
    // The user starts with the first figure, the number of servers.
    servers()->setFocus(Qt::OtherFocusReason);
    // Comes after the loading, so that the values set there are not taken for edits by the user.
    m_switch.turnOn();
}

// Writing the field emits textChanged, which calls supportFigureChanged; the bracket marks the
// write as a proposal, so it does not count as an edit by the user.
void IntroProfilePage::UpdateSupportCallsPerWeek()
{
    Routine r(TraceLevel::Events, kModule, "UpdateSupportCallsPerWeek");
    r.run([&] {
        m_switch.beginProposing();
        callsPerWeek()->setValue(m_proposals.supportCallsPerWeek(clients()->value()));
        m_switch.endProposing();
    });
    // Closes the bracket again outside the body, for the case that run returns after an error cut
    // the body short. On the normal path endProposing is therefore called twice and has to
    // tolerate that.
    m_switch.endProposing();
}

// Same bracket as in UpdateSupportCallsPerWeek, here around three fields. The staff must be set
// before the support managers, which are calculated from it.
void IntroProfilePage::UpdateStaffHeadcounts()
{
    Routine r(TraceLevel::Events, kModule, "UpdateStaffHeadcounts");
    r.run([&] {
        m_switch.beginProposing();
        const double clientCount = clients()->value();
        lanManagers()->setValue(m_proposals.lanManagers(clientCount));
        supportStaff()->setValue(m_proposals.supportStaff(clientCount));
        // From the staff as the field now shows them.
        supportManagers()->setValue(m_proposals.supportManagers(supportStaff()->value()));
        m_switch.endProposing();
    });
    // Needed here for the same reason as after the calls.
    m_switch.endProposing();
}

// Once the switch is off, a new number of clients leaves the support and staff figures as they
// are. During loading this return also applies, and LoadCtlsFromParms calls the updates itself.
void IntroProfilePage::computingFigureChanged()
{
    if (!m_switch.isOn())
        return;
    UpdateSupportCallsPerWeek();
    UpdateStaffHeadcounts();
}

// Stores what the fields show, whether proposed or typed in. The proposals are not recalculated
// here.
void IntroProfilePage::SaveParmsFromCtls()
{
    IntroPageValues values;
    values.servers = servers()->value();
    values.clients = clients()->value();
    values.callsPerWeek = callsPerWeek()->value();
    values.callLength = callLength()->value();
    values.downtimePerServer = downtime()->value();
    values.lanManagers = lanManagers()->value();
    values.supportManagers = supportManagers()->value();
    values.supportStaff = supportStaff()->value();
    storeIntroPageValues(values, roi().introProfile);
}
