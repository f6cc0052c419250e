/*
 * Records what a page adds to itself, then loads and saves the page from those lists. While a page
 * is being built, labels, frames, bound fields and year rows are appended to their lists, but no
 * caption or value is set yet. Loading walks the lists in a fixed order: captions, record values,
 * then the currency symbol, which replaces a mark that exists only once the caption is there. At
 * OK the list of bound fields is walked again to write the records, so a numeric field added
 * without a binding is neither filled nor saved here.
 */
#include "params/recordpage.h"

#include "common/intl.h"
#include "common/strings.h"
#include "common/windows/numericfield.h"
#include "params/pagewidgets.h"
#include "platform/widgets/spinbutton.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

constexpr int32_t kTabCaptions = 2;
constexpr int kMinimumWidth = 620;

// Wide enough for the longest value the field takes, and a little more.
int fieldWidth(const QWidget *field, int length)
{
    // The width is measured in zeros: a length of 2 counts as 3 and gives four zeros, a length of
    // 8 gives nine, each plus 12 pixels.
    return field->fontMetrics().horizontalAdvance(QString(qMax(length, 3) + 1, u'0')) + 12;
}

} // namespace

RecordPage::RecordPage(const PageContext &context, const char *sourceName, int32_t textBase, int helpId)
    : ParameterPage(context, sourceName, textBase, helpId)
{
    // Room for the row labels beside their fields. A spacer, not a minimum
    // width: a page whose fields need more still grows to fit them.
    m_widthSpacer = new QSpacerItem(kMinimumWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The layout owns the spacer once it is inserted; the member only keeps a pointer so that
    // setLeastWidth can resize it later.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertSpacerItem(0, m_widthSpacer);
}

void RecordPage::setLeastWidth(int width)
{
    // A resized spacer takes effect only when the layout measures its items again, hence the
    // invalidate after it.
    m_widthSpacer->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (layout())
        layout()->invalidate();
}

NumericField *RecordPage::field(const QString &name) const
{
    return findChild<NumericField *>(name);
}

SpinButton *RecordPage::spinner(const QString &fieldName) const
{
    // Only bound fields are searched, and by the field's name, not the spinner's; a field added
    // without addBoundField gives nullptr here even where field() finds it.
    for (const Bound &bound : m_bound) {
        if (bound.entry.field->objectName() == fieldName)
            return bound.entry.spinner;
    }
    return nullptr;
}

QLabel *RecordPage::addLabel(QWidget *parent, const QString &name, int32_t offset, Caption kind,
                             LabelWrap wrap)
{
    QLabel *label = wrap == LabelWrap::Yes ? new RowLabel(parent) : new QLabel(parent);
    label->setObjectName(name);
    m_captions.append({label, offset});
    if (kind == Caption::WithCurrency)
        m_currencyLabels.append(label);
    return label;
}

QLabel *RecordPage::addHeading(QWidget *parent, const QString &name, int32_t offset)
{
    QLabel *label = addLabel(parent, name, offset);
    label->setWordWrap(true);
    return label;
}

QGroupBox *RecordPage::addFrame(QWidget *parent, const QString &name, int32_t offset)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    // The grid installs itself as the frame's layout. gridOf casts it back without a check, so it
    // must be given only frames made here.
    new QGridLayout(frame);
    m_captions.append({frame, offset});
    return frame;
}

QGridLayout *RecordPage::gridOf(QGroupBox *frame)
{
    return static_cast<QGridLayout *>(frame->layout());
}

NumericEntry RecordPage::addBoundField(QWidget *parent, const QString &name, FieldRule rule,
                                       RecordField binding)
{
    NumericEntry entry = addNumericField(parent, name, QString::fromLatin1(rule.rule), rule.length);
    entry.field->setFixedWidth(fieldWidth(entry.field, rule.length));
    // The order of these calls is the order of loading and saving, and the first field added gets
    // the focus. Were two fields bound to one record field, the later one would win at OK.
    m_bound.append({entry, std::move(binding)});
    return entry;
}

void RecordPage::addYearRow(const QList<NumericEntry> &row)
{
    m_yearRows.append(row);
}

void RecordPage::place(QGridLayout *grid, int row, int column, const NumericEntry &entry)
{
    auto *cell = new QHBoxLayout;
    cell->setSpacing(0);
    cell->addWidget(entry.field);
    cell->addWidget(entry.spinner);
    cell->addStretch(1);
    grid->addLayout(cell, row, column);
}

void RecordPage::addFramesTab(const QString &headingName, int32_t headingOffset,
                              const QList<FrameLayout> &frames)
{
    QWidget *panel = addTab(QStringLiteral("pnl(0)"));
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(addHeading(panel, headingName, headingOffset));
    for (const FrameLayout &frame : frames)
        layout->addWidget(addFieldFrame(panel, frame));
    layout->addStretch(1);
}

QGroupBox *RecordPage::addFieldFrame(QWidget *parent, const FrameLayout &frameLayout)
{
    QGroupBox *frame = addFrame(parent, QString::fromLatin1(frameLayout.name), frameLayout.offset);
    QGridLayout *grid = gridOf(frame);
    for (int column = 0; column < frameLayout.heads.size(); ++column) {
        const LabelLayout &head = frameLayout.heads.at(column);
        // A head without a name leaves its cell empty but still uses up its column, so the heads
        // after it stay above their own fields.
        if (head.name)
            grid->addWidget(addLabel(frame, QString::fromLatin1(head.name), head.offset), 0, column + 1,
                            Qt::AlignHCenter | Qt::AlignBottom);
    }
    // With heads the first row of fields goes to grid row 1, without them to row 0.
    const int firstRow = frameLayout.heads.isEmpty() ? 0 : 1;
    for (int row = 0; row < frameLayout.rows.size(); ++row) {
        const FieldRowLayout &rowLayout = frameLayout.rows.at(row);
        QLabel *label = addLabel(frame, QString::fromLatin1(rowLayout.label), rowLayout.offset,
                                 rowLayout.caption, LabelWrap::Yes);
        grid->addWidget(label, firstRow + row, 0);
        for (int column = 0; column < rowLayout.fields.size(); ++column) {
            const BoundFieldLayout &fieldLayout = rowLayout.fields.at(column);
            const NumericEntry entry = addBoundField(frame, QString::fromLatin1(fieldLayout.name),
                                                     fieldLayout.rule, fieldLayout.binding);
            // Only the first field can be the label's buddy, the one a mnemonic in the caption
            // jumps to.
            if (column == 0)
                label->setBuddy(entry.field);
            place(grid, firstRow + row, column + 1, entry);
        }
    }
    grid->setColumnStretch(0, 1);
    return frame;
}

bool RecordPage::LocalizeForm()
{
    setTabCaptions(pageText(kTabCaptions));
    // Each load sets the whole caption anew, which also brings back the "%s" that
    // AddCurrencyToLabels replaced on an earlier load.
    for (const auto &[control, offset] : m_captions) {
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(pageText(offset));
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            frame->setTitle(pageText(offset));
    }
    return true;
}

void RecordPage::LoadCtlsFromParms()
{
    for (const Bound &bound : m_bound)
        bound.entry.field->setValue(bound.binding.read(roi()));
    // Disabling comes after filling, so a year outside the period still shows its record value.
    for (const QList<NumericEntry> &row : m_yearRows)
        disableYearsOutsidePeriod(row);
    // Typing starts in the first field.
    if (!m_bound.isEmpty())
        m_bound.first().entry.field->setFocus(Qt::OtherFocusReason);
}

void RecordPage::AddCurrencyToLabels()
{
    for (QLabel *label : m_currencyLabels)
        label->setText(ReplaceString(label->text(), QStringLiteral("%s"), intl().sCurrency));
}

void RecordPage::SaveParmsFromCtls()
{
    // Disabled year fields are written back too. A record field of 16 bits is rounded and clamped
    // on the way: 2.6 is stored as 3 and 40000 as 32767.
    for (const Bound &bound : m_bound)
        bound.binding.write(roi(), bound.entry.field->value());
}
