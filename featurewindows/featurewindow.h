#pragma once

// The feature-benefit window frmFBA: one tab per view of the feature list. A
// feature view shows its features with their importance and ratings, changed
// through pickers that float over the grid; the summary view shows the scores
// of each view, as a table whose headers expand to their features or as a bar
// graph. Other parts set the view and gallery and ask for a redisplay.

#include "featurewindows/featurecontext.h"
#include "featurewindows/featuremenus.h"
#include "featurewindows/featurenavigator.h"
#include "featurewindows/featuretable.h"
#include "featurewindows/summarytable.h"
#include "views/modalrunner.h"
#include "views/tabbedviewwindow.h"

class FeaturePicker;
class FeatureWindowHost;
class QLabel;

class FeatureWindow : public TabbedViewWindow
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 53;

    // Loading: captions, menus, the state of a fresh window, the window open.
    // PrepFeatureView and setFormLoaded() follow.
    FeatureWindow(FeatureWindowHost &host, FeatureContext context, ModalRunner runModal,
                  QWidget *parent = nullptr);
    ~FeatureWindow() override;

    // Tabs, View items and pickers for the current feature list.
    void PrepFeatureView();
    // The window has been loaded: the current view is displayed.
    void setFormLoaded();

    // The hidden gallery label, and the display button.
    int16_t gallery() const { return int16_t(m_nav.gallery()); }
    // 0 table, 1 graph, 2 both; one the current view cannot show gives the table.
    void setGallery(int16_t gallery);
    void display() override;
    int helpContext() const override { return kHelpContext; }

    void activated() override;
    QList<QMenu *> childMenus() const override { return m_menus.menus(); }

    // The window's own commands: Edit 11 and 12, showing a feature (13), Options 11.
    void addFeature(int16_t help = 0);
    void deleteFeatures();
    void showFeature(int featureRow);
    void changeProductName();

    // false: the window closes without the save prompt (the frame asked already).
    void setAskOnClose(bool ask) { m_askOnClose = ask; }

    // The parts, for printing, the frame and the tests.
    const FeatureMenus &menus() const { return m_menus; }
    const FeatureNavigator &navigator() const { return m_nav; }
    FeaturePicker *importancePicker() const { return m_importancePicker; }
    FeaturePicker *ratingPicker() const { return m_ratingPicker; }
    QLabel *scoreLabel(int product) const { return product == 0 ? m_primaryScore : m_otherScore; }
    QWidget *featureLegend() const { return m_featureLegend; }
    QWidget *summaryLegend() const { return m_summaryLegend; }
    // F1 in the grid: the topic of the feature in its current row (the window's
    // own on the summary view and for a row without a topic of its own).
    int gridHelpContext() const;

    // The grid's events as the user makes them (tests drive them here too);
    // rows and columns from 1.
    void gridClick(int row, int column);
    void gridRightButton(int row, int column);
    void gridDoubleClick(int row, int column);

Q_SIGNALS:
    // A redisplay (the display button) has finished.
    void displayed(int16_t view, int16_t gallery);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Enter, Space and F2 in the grid do what a double click does (open a picker,
    // show or add a feature; on the summary view what a click does). A resized
    // grid fits its names' column again.
    bool eventFilter(QObject *watched, QEvent *event) override;
    const ViewPosition &position() const override { return m_nav; }
    void goToView(int16_t view) override;

private:
    // The controls: the tab with the grid, graph and pickers above the strip of
    // legends and scores. Their events are connected apart.
    void buildLayout();
    QWidget *buildViewArea();
    QWidget *buildParmsStrip();
    void connectControls();
    void LocalizeForm();
    void menuCommand(ViewMenu menu, int16_t index);
    void onEditMenuItem(int16_t index);
    void onOptionsMenuItem(int16_t index);

    void DisplayViewAndGallery();
    void ChangeView();
    void EnableGallerysForView();
    void ChangeGallery();
    void DisplayTable();
    void DisplayGraph();
    void DisplayResults();

    // Puts the layout on the grid and keeps it, to fit the names' column to the grid's width.
    void showGridLayout(const FeatureGridLayout &layout);
    void bindFeatureGrid(int view);
    void bindSummaryGrid();
    void summaryClick();
    void hidePickers();
    void redrawClickedRow();
    void openPicker(FeaturePicker &picker, int pickerRow);
    void importanceChosen(int pickerRow);
    void ratingChosen(int pickerRow);
    void pickerDismissed();
    bool onSummaryView() const { return m_nav.isSummary(m_nav.currentView()); }

    int helpContextOfKey() const;
    void closeAnalysis();

    FeatureWindowHost &m_host;
    FeatureContext m_context;
    ModalRunner m_runModal;
    FeatureTable m_table;
    SummaryTable m_summary;
    FeatureNavigator m_nav;
    FeatureMenus m_menus;

    FeaturePicker *m_importancePicker = nullptr;
    FeaturePicker *m_ratingPicker = nullptr;
    QWidget *m_featureLegend = nullptr;
    QWidget *m_summaryLegend = nullptr;
    QLabel *m_primaryScore = nullptr;
    QLabel *m_otherScore = nullptr;

    FeatureGridLayout m_gridLayout;
    int m_clickedRow = 0;                                    // the grid row last clicked
    FeatureProduct m_ratedProduct = FeatureProduct::Primary; // the product of the open rating picker
    bool m_afterDoubleClick = false;
    bool m_askOnClose = true;
};
