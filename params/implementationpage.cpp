/*
 * Runs two tabs of grids over two working copies, m_parts and m_costs. LoadCtlsFromParms fills the
 * copies from the record, pageSpecificLoading then lays out the grids from them, and
 * SaveParmsFromCtls writes them back. Cell texts come from the copies through fetch callbacks, so
 * an edit changes the copy first and refreshes the grid afterwards. Row edits work on a hand-over
 * member, m_partEdit or m_gridRowEdit, which goes back into the copy when the editor was accepted.
 * The licence tab shows one year column at a time, held in m_year and shared by its grid, buttons
 * and handlers.
 */
#include "params/implementationpage.h"

#include "common/files.h"
#include "common/messages.h"
#include "common/runtimeerror.h"
#include "common/strings.h"
#include "common/supportlibrary.h"
#include "common/trace.h"
#include "common/windows/dialogutils.h"
#include "common/windows/helpbutton.h"
#include "params/gridroweditor.h"
#include "params/licenseparteditor.h"
#include "params/pagegeometry.h"
#include "params/pagewidgets.h"
#include "platform/widgets/unboundgrid.h"
#include "views/resultgrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto kModule = "PRMIMPLT";

// Offsets in the page's block of texts.
enum TextOffset : int32_t {
    Tabs = 2,
    YearLabel = 60,
    LicenseIntro = 61,
    EditNote = 62,
    TooManyParts = 63,
};

// Complete ids passed straight to DllLoadString, unlike the offsets above, which go through
// pageText.
enum TextId : int32_t {
    Today = 1067,
    Year = 1068,
    EditText = 176,
    AddText = 179,
    DeleteText = 180,
    PricingText = 181,
};

// The object name identifies the button among the page's widgets. With autoDefault off, Enter in a
// dialog does not press it just because it has the focus.
QPushButton *tabButton(QWidget *parent, const char *name, int32_t textId)
{
    auto *button = new QPushButton(DllLoadString(textId), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A note of the [Files] section, followed by one blank (a lone blank without one).
QString noteText(const QString &key, const QString &settingsFile)
{
    return GetTextFromFile(QStringLiteral("Files"), key, settingsFile) + u' ';
}

// The six year columns and the labels fit; more scroll.
constexpr int kLicenseRowsShown = 8;

} // namespace

// m_format must be declared before m_costs, which keeps a reference to it. The number of year
// columns in the cost grid is fixed here from the analysis period.
ImplementationPage::ImplementationPage(const PageContext &context, GridPageOptions options)
    : ParameterPage(context, kModule, kTextBase, kHelpId), m_options(std::move(options)),
      m_format(context.intl), m_costs(context.roi.analysisPeriod, m_format), m_parts(m_format)
{
    buildLicenseTab(addTab(QStringLiteral("pnl(0)")));
    buildCostTab(addTab(QStringLiteral("pnl(1)")));
}

// Builds the widgets without texts for labels or years; LocalizeForm and pageSpecificLoading
// supply those later.
void ImplementationPage::buildLicenseTab(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    m_licenseIntro = namedLabel(panel, "lbl(1)", LabelWrap::Yes);
    layout->addWidget(m_licenseIntro);

    auto *yearRow = new QHBoxLayout;
    m_yearLabel = new QLabel(panel);
    m_yearLabel->setObjectName(QStringLiteral("lbl(3)"));
    m_years = new QComboBox(panel);
    m_years->setObjectName(QStringLiteral("cboYear1"));
    m_yearLabel->setBuddy(m_years);
    yearRow->addWidget(m_yearLabel);
    yearRow->addWidget(m_years);
    yearRow->addStretch(1);
    layout->addLayout(yearRow);

    m_instruction = namedLabel(panel, "lbl(2)", LabelWrap::Yes);
    layout->addWidget(m_instruction);

    m_licenseGrid = new UnboundGrid(panel);
    m_licenseGrid->setObjectName(QStringLiteral("tgrd0(1)"));
    // m_year is read at each fetch, not when the callback is set, so a new year shows once m_year
    // has changed and the grid fetches again.
    m_licenseGrid->setFetch(
        [this](int row, int column) { return m_parts.DisplayTableLicenseCosts(row, column, m_year); });
    layout->addWidget(m_licenseGrid, 1);

    auto *buttons = new QHBoxLayout;
    m_add = tabButton(panel, "cmdAdd1(0)", AddText);
    m_editPart = tabButton(panel, "cmdEdit1(0)", EditText);
    m_delete = tabButton(panel, "cmdDelete1(0)", DeleteText);
    m_pricing = tabButton(panel, "cmdPricing1(0)", PricingText);
    buttons->addStretch(1);
    for (QPushButton *button : {m_add, m_editPart, m_delete, m_pricing})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(m_years, &QComboBox::activated, this, &ImplementationPage::onYearChosen);
    connect(m_licenseGrid, &UnboundGrid::rowChanged, this, &ImplementationPage::licenseRowChange);
    // A double click acts as the Edit button and follows its enabled state, so it does nothing on
    // a row that holds no part.
    connect(m_licenseGrid, &UnboundGrid::cellDoubleClicked, this, [this] {
        if (m_editPart->isEnabled())
            m_editPart->click();
    });
    connect(m_add, &QPushButton::clicked, this, &ImplementationPage::onAddPartClicked);
    connect(m_editPart, &QPushButton::clicked, this, &ImplementationPage::onEditPartClicked);
    connect(m_delete, &QPushButton::clicked, this, &ImplementationPage::onDeletePartClicked);
    connect(m_pricing, &QPushButton::clicked, this, [] { HelpButton(kPricingHelpId); });
}

// Same pattern as the licence tab, but its rows are fixed, so there is an Edit button and none to
// add or delete.
void ImplementationPage::buildCostTab(QWidget *panel)
{
    auto *layout = new QVBoxLayout(panel);
    m_costNote = namedLabel(panel, "lbl(0)", LabelWrap::Yes);
    layout->addWidget(m_costNote);

    m_costGrid = new UnboundGrid(panel);
    m_costGrid->setObjectName(QStringLiteral("tgrd0(0)"));
    m_costGrid->setFetch([this](int row, int column) { return m_costs.DisplayTableImpCosts(row, column); });
    layout->addWidget(m_costGrid, 1);

    auto *below = new QHBoxLayout;
    m_editNote = namedLabel(panel, "lbl(19)", LabelWrap::Yes);
    m_editCost = tabButton(panel, "cmdEdit0(0)", EditText);
    below->addWidget(m_editNote, 1);
    below->addWidget(m_editCost);
    layout->addLayout(below);

    // One change carrier serves both tabs: the licence handlers mark it too. It is null until this
    // point, so nothing may mark a change while the tabs are being built.
    m_dirty = addChangeCarrier(panel);

    connect(m_costGrid, &UnboundGrid::rowChanged, this, &ImplementationPage::costRowChange);
    connect(m_costGrid, &UnboundGrid::cellDoubleClicked, this, [this] {
        if (m_editCost->isEnabled())
            m_editCost->click();
    });
    connect(m_editCost, &QPushButton::clicked, this, &ImplementationPage::onEditCostClicked);
}

// The two notes come from the settings file, the other texts from the page's block.
bool ImplementationPage::LocalizeForm()
{
    setTabCaptions(pageText(Tabs));
    m_yearLabel->setText(pageText(YearLabel));
    m_licenseIntro->setText(pageText(LicenseIntro));
    m_editNote->setText(pageText(EditNote));
    m_costNote->setText(noteText(QStringLiteral("ImpAddCostsNoteText"), context().settingsFile));
    m_instruction->setText(noteText(QStringLiteral("ImpLicenseCostsInstructText"), context().settingsFile));
    return true;
}

void ImplementationPage::LoadCtlsFromParms()
{
    // Loaded before the parts, so the costs are already in place when a bad year column makes the
    // next step throw.
    m_costs.load(roi().parms.implementationCosts);
    // A part of a year column past 6 (a hand-edited file) stays in the list
    // and is saved again; it is reported and shown in no year.
    if (!m_parts.load(roi().licenseParts))
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
}

// The edit handlers change m_costs and m_parts, never roi(); this is where their changes reach the
// record.
void ImplementationPage::SaveParmsFromCtls()
{
    m_costs.save(roi().parms.implementationCosts);
    m_parts.save(roi().licenseParts);
}

// Needs the working copies loaded, since the column widths are fitted to their cell texts.
void ImplementationPage::pageSpecificLoading()
{
    m_years->clear();
    m_years->addItem(DllLoadString(Today));
    m_years->setCurrentIndex(0);
    // Setting the index from code does not emit activated, so the handler is called directly to
    // set m_year and build the licence grid.
    onYearChosen(0);
    const QString year = DllLoadString(Year);
    // "Today" counts as one of the period's columns. With a period of 4 the loop adds years 1 to
    // 3, giving four entries for year columns 1 to 4. MAX_YEARS caps the list for longer periods.
    for (int k = 1; k < roi().analysisPeriod && k < MAX_YEARS; ++k)
        m_years->addItem(year + u' ' + QString::number(k));

    // The layout is kept in m_costLayout because later row edits recompute its widths instead of
    // building a new one.
    m_costLayout = m_costs.SetupTableImpCosts(m_options.fixedFirstColumn);
    applyTableLayout(*m_costGrid, m_costLayout);
    sizeGridToLayout(*m_costGrid, m_costLayout, ImplementationCostGrid::kRows);
    m_costGrid->setCurrentCell(1, 1);
    m_costGrid->clearSelection();
    // Called directly, so the Edit button is right even if the grid reports no row change. Row 1
    // is no cost row, so Edit starts disabled.
    costRowChange();
}

// ---- Licence tab --------------------------------------------------------------

void ImplementationPage::onYearChosen(int index)
{
    Routine r(TraceLevel::Events, kModule, "cboYear1_Click");
    r.run([&] {
        // List index 0 is "Today", year column 1; index 3 is "Year 3", year column 4. It must be
        // set before the table is set up, which reads it.
        m_year = int16_t(index + 1);
        SetupTableLicenseCosts();
    });
}

// Rebuilds the whole licence grid for m_year, after a year was chosen or a part added. The current
// cell returns to row 1, above the parts, so the user has to pick a row again before editing or
// deleting.
void ImplementationPage::SetupTableLicenseCosts()
{
    m_licenseLayout = m_parts.SetupTableLicenseCosts(m_year, m_options.fixedFirstColumn);
    applyTableLayout(*m_licenseGrid, m_licenseLayout);
    sizeGridToLayout(*m_licenseGrid, m_licenseLayout, kLicenseRowsShown);
    m_licenseGrid->setCurrentCell(1, 1);
    m_licenseGrid->clearSelection();
    licenseRowChange();
}

// Sets the buttons from the current row. Handlers that change rows or parts call it themselves at
// the end, as the row number can stay the same while its content changes.
void ImplementationPage::licenseRowChange()
{
    Routine r(TraceLevel::Events, kModule, "tgrd0_RowChange");
    r.run([&] {
        const bool onPart = m_parts.isPartRow(m_licenseGrid->currentRowNumber(), m_year);
        m_editPart->setEnabled(onPart);
        m_delete->setEnabled(onPart);
        // Add does not depend on the row; the limit of parts per year is checked when it is
        // clicked.
        m_add->setEnabled(true);
    });
}

// mode is a PartEditMode passed as int. The editor works on m_partEdit, so after a cancel the list
// is untouched as long as the caller returns before storing it.
bool ImplementationPage::editPart(int mode)
{
    LicensePartEditor editor(context(), this, PartEditMode(mode), roi().licenseCategories, m_partEdit);
    return showRowEditor(editor, m_options.runEditor);
}

void ImplementationPage::onAddPartClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdAdd1_Click");
    r.run([&] {
        // Checked before the editor opens, so the user does not fill in a part that cannot be
        // stored.
        if (!m_parts.canAdd(m_year)) {
            MsgBoxExclaim(sPrint(pageText(TooManyParts), {m_format.Fmt(MAX_PARTS_PER_YEAR, 0, false)}));
            return;
        }
        // The new part belongs to the year column on show.
        m_partEdit.YrIndex = m_year;
        if (!editPart(int(PartEditMode::Add)))
            return;
        SetChangedMark(m_dirty);
        m_parts.add(m_partEdit);
        SetupTableLicenseCosts();
    });
}

void ImplementationPage::onEditPartClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdEdit1_Click");
    r.run([&] {
        const int row = m_licenseGrid->currentRowNumber();
        int position = 0;
        // The handler is public and can run without the button, so the row is checked again. Parts
        // start in grid row 2: row 4 asks for the third entry of the year, and position receives
        // its index in the full list of all years.
        if (!m_parts.isPartRow(row, m_year) || !m_parts.GetNthEntryForYr(row - 1, m_year, position))
            return;
        // A copy, so a cancelled edit leaves the list as it was.
        m_partEdit = m_parts.parts()[position];
        if (!editPart(int(PartEditMode::Edit)))
            return;
        SetChangedMark(m_dirty);
        m_parts.replace(position, m_partEdit);
        // The new texts may be wider or narrower. Recomputing just the widths keeps the current
        // row, which a full setup would move to row 1.
        m_parts.tgrdParmSetColumnWidthsLic(m_licenseLayout, true, m_year);
        applyColumnWidths(*m_licenseGrid, m_licenseLayout, kLicenseRowsShown);
        m_licenseGrid->refreshRow(0);
        m_licenseGrid->refreshRow(m_licenseGrid->rows());
        licenseRowChange();
    });
}

// Removes the part of the current row without asking, then shrinks the grid and picks a new row.
// With three parts in rows 2 to 4, deleting row 4 leaves two, and min(4, 3) selects row 3;
// deleting row 3 stays on 3, which now shows the former row 4. With no part left the result is row
// 1.
void ImplementationPage::onDeletePartClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdDelete1_Click");
    r.run([&] {
        const int row = m_licenseGrid->currentRowNumber();
        int position = 0;
        if (!m_parts.isPartRow(row, m_year) || !m_parts.GetNthEntryForYr(row - 1, m_year, position))
            return;
        m_parts.remove(position);
        SetChangedMark(m_dirty);
        // The grid's shape and the stored layout must agree on the row count, since later edits go
        // on using m_licenseLayout.
        m_licenseGrid->setShape(m_parts.gridRows(m_year), m_licenseGrid->columns());
        m_licenseLayout.rows = m_parts.gridRows(m_year);
        // A new shape forgets the widths the columns had.
        applyColumnWidths(*m_licenseGrid, m_licenseLayout, kLicenseRowsShown);
        m_licenseGrid->refreshAll();
        // The row below the deleted part, or the one above when it was the last.
        m_licenseGrid->setCurrentCell(std::min(row, m_parts.count(m_year) + 1), 1);
        licenseRowChange();
    });
}

// ---- Cost tab -----------------------------------------------------------------

void ImplementationPage::costRowChange()
{
    Routine r(TraceLevel::Events, kModule, "tgrd0_RowChange");
    r.run([&] { m_editCost->setEnabled(ImplementationCostGrid::isCostRow(m_costGrid->currentRowNumber())); });
}

// Edits one cost row across the year columns of the period, then refits the widths.
void ImplementationPage::onEditCostClicked()
{
    Routine r(TraceLevel::Events, kModule, "cmdEdit0_Click");
    r.run([&] {
        const int row = m_costGrid->currentRowNumber();
        if (!ImplementationCostGrid::isCostRow(row))
            return;
        // Grid row 1 comes before the cost rows, hence the shift: grid row 2 is Hours (1), grid
        // row 5 is Training (4).
        m_gridRowEdit = m_costs.row(row - 1);
        QStringList headings;
        // Column 1 holds the row labels, so year headings start at 2. A period of 4 gives five
        // columns and four headings.
        for (int c = 2; c <= m_costGrid->columns(); ++c)
            headings << m_costGrid->heading(c);
        GridRowEditor editor(
            context(), this,
            m_costs.editorLayout(row, m_costGrid->cellText(row, 1), headings, intl().sCurrency),
            m_gridRowEdit);
        if (!showRowEditor(editor, m_options.runEditor))
            return;
        SetChangedMark(m_dirty);
        // Must precede the width calculation, which reads the texts from m_costs.
        m_costs.row(row - 1) = m_gridRowEdit;
        m_costs.tgrdParmSetColumnWidthsImp(m_costLayout, true);
        applyColumnWidths(*m_costGrid, m_costLayout, ImplementationCostGrid::kRows);
        m_costGrid->refreshRow(0);
        m_costGrid->refreshRow(m_costGrid->rows());
    });
}
