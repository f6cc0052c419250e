#pragma once

// The feature window's place among its views: besides the current and shown
// view, the hidden gallery label that other parts write, the gallery last
// displayed, and the rules for the toolbar's navigation and gallery buttons.
// No window here: the window applies it.

#include "views/viewposition.h"

#include <algorithm>
#include <cstdint>
#include <optional>

enum class FeatureGallery : int16_t { Table = 0, Graph = 1, TableAndGraph = 2 };

class FeatureNavigator : public ViewPosition
{
public:
    // The View menu has items for views 1 to 9 only (its item 10 is a separator,
    // 11 to 13 the galleries): previous and next stay among the views it reaches.
    static constexpr int16_t kMenuViews = 9;

    // The view labels as a fresh window has them: view 1, the table, nothing shown.
    void reset();

    // The summary view's number (the last view); at least 1.
    void setSummaryView(int16_t view);
    int16_t summaryView() const { return m_summaryView; }
    bool isSummary(int16_t view) const { return view == m_summaryView; }

    // The hidden gallery label; the view label runs from 1 to the summary view.
    FeatureGallery gallery() const { return m_gallery; }
    void setGallery(FeatureGallery gallery) { m_gallery = gallery; }

    // The shown view is 0 after a new list (none); the gallery last displayed is
    // -1 before the first display.
    int16_t shownGallery() const { return m_shownGallery; }
    // A new feature list: a view number past it falls back to view 1, and the
    // next display sets the tab, menu check and galleries afresh.
    void listChanged(int16_t summaryView);

    void galleryShown() { m_shownGallery = int16_t(m_gallery); }

    // The toolbar's previous and next buttons on a view (view 1 first: with a
    // single view its rule holds).
    bool previousEnabled(int16_t view) const override { return view != 1; }
    bool nextEnabled(int16_t view) const override { return view == 1 || view < lastMenuView(); }
    // The graph is offered on the summary view only (the table everywhere); printing too.
    bool graphEnabled(int16_t view) const { return isSummary(view); }
    // The gallery the view can show of the one wanted: off the summary view, the table.
    FeatureGallery galleryFor(FeatureGallery wanted, int16_t view) const
    {
        return graphEnabled(view) ? wanted : FeatureGallery::Table;
    }
    bool printEnabled(int16_t view) const { return isSummary(view); }

    // From a view past the menu's (a tab chose it) previous goes to the menu's last.
    std::optional<int16_t> previousView() const override;
    std::optional<int16_t> nextView() const override;

private:
    int16_t lastMenuView() const { return std::min(m_summaryView, kMenuViews); }

    int16_t m_summaryView = 1;
    FeatureGallery m_gallery = FeatureGallery::Table;
    int16_t m_shownGallery = -1;
};
