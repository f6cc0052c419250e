/*
 * Edits a few values of one grid row in a dialog whose captions, rules and number of fields come
 * from a layout description. The constructor makes the controls, localizing gives them texts and
 * rules and hides the spare ones, and loading and saving copy values between the fields and the
 * caller's row. The layout's list of fields decides how many values take part in each of these
 * steps.
 */
#include "params/gridroweditor.h"

#include "common/hourglass.h"
#include "common/trace.h"
#include "common/windows/numericfield.h"
#include "platform/widgets/spinbutton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

// The row is held by reference and must outlive the editor. The base class reads the layout before
// it is moved into the member, which is sure because bases are initialized first.
GridRowEditor::GridRowEditor(const PageContext &context, QWidget *owner, RowEditorLayout editorLayout,
                             GridRow &buffer)
    : ParameterPage(editorContext(context), editorLayout.sourceName, editorLayout.textBase,
                    editorLayout.helpId),
      m_editorLayout(std::move(editorLayout)), m_buffer(buffer)
{
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget inside its owner.
    if (owner)
        setParent(owner, windowFlags());
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    m_frame = new QGroupBox(panel);
    m_frame->setObjectName(QStringLiteral("fra0(0)"));
    auto *grid = new QGridLayout(m_frame);
    // The number of controls is fixed here; ConfigureForm decides which are used. With six made
    // and four described, the last two are hidden.
    for (int i = 0; i < m_editorLayout.fieldCount; ++i) {
        auto *label = new QLabel(m_frame);
        label->setObjectName(QStringLiteral("lbl0(%1)").arg(i));
        const NumericEntry entry = addNumericField(m_frame, QStringLiteral("tnm0(%1)").arg(i), QString(), 12);
        entry.field->setFixedWidth(
            entry.field->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
        label->setBuddy(entry.field);
        grid->addWidget(label, i, 0);
        grid->addWidget(entry.field, i, 1);
        grid->addWidget(entry.spinner, i, 2);
        m_labels << label;
        m_entries << entry;
    }
    grid->setColumnStretch(0, 1);
    layout->addWidget(m_frame);
    if (m_editorLayout.hasDescription) {
        m_description = new QLabel(panel);
        m_description->setObjectName(QStringLiteral("lblDescr0(0)"));
        m_description->setWordWrap(true);
        m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(m_description);
    }
    layout->addStretch(1);
    setMinimumWidth(420);
}

bool GridRowEditor::LocalizeForm()
{
    // The buttons took their texts when they were made.
    ConfigureForm();
    return true;
}

void GridRowEditor::ConfigureForm()
{
    Routine r(TraceLevel::Events, m_editorLayout.sourceName, "ConfigureForm");
    r.run([&] {
        setWindowTitle(pageText(0));
        setTabCaptions(pageText(1));
        m_frame->setTitle(m_editorLayout.frameCaption);
        if (m_description)
            m_description->setText(m_editorLayout.description);
        for (int i = 0; i < m_entries.size(); ++i) {
            // Only a described field gets a label, rule and length. Label, field and spinner are
            // switched together, so no part of an unused row stays visible.
            const bool used = i < m_editorLayout.fields.size();
            if (used) {
                const RowEditorField &field = m_editorLayout.fields.at(i);
                m_labels[i]->setText(field.label);
                m_entries[i].field->setTag(field.rule);
                m_entries[i].field->setMaxLength(field.maxLength);
            }
            m_labels[i]->setVisible(used);
            m_entries[i].field->setVisible(used);
            m_entries[i].spinner->setVisible(used);
        }
    });
}

// Disabled fields are passed over; if none is enabled, the focus stays where it was.
void GridRowEditor::pageSpecificLoading()
{
    // The first key typed goes to the first value, not to the tab.
    for (int i = 0; i < m_editorLayout.fields.size() && i < m_entries.size(); ++i) {
        if (m_entries[i].field->isEnabled()) {
            m_entries[i].field->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void GridRowEditor::LoadCtlsFromParms()
{
    // The row counts from 1 and the controls from 0, so the first field takes v[1]. Both limits
    // are needed, as the layout may describe more or fewer fields than were made.
    for (int i = 0; i < m_editorLayout.fields.size() && i < m_entries.size(); ++i)
        m_entries[i].field->setValue(m_buffer.v[i + 1]);
}

// Values without a field keep what the caller put in: with four fields, v[5] to v[10] are not
// touched.
void GridRowEditor::SaveParmsFromCtls()
{
    for (int i = 0; i < m_editorLayout.fields.size() && i < m_entries.size(); ++i)
        m_buffer.v[i + 1] = m_entries[i].field->value();
}

bool showRowEditor(ParameterPage &editor, const ModalRunner &runModal)
{
    Routine r(TraceLevel::Utilities, editor.sourceName(), "ShowTabbedForm");
    return r.run(
        [&] {
            {
                HourglassScope busy;
                editor.load();
                editor.tabs()->setCurrentIndex(0);
            }
            runModal(editor);
            // The result comes from the editor itself after runModal has returned, not from the
            // runner.
            return editor.dialogAccepted();
        },
        false);
}
