#pragma once

// Which view and gallery the feature window shows and which it should show:
// the hidden view and gallery labels that other parts write, the view whose
// tab is set and the gallery last displayed, and the rules for the toolbar's
// navigation and gallery buttons. No window here: the window applies it.

#include <algorithm>
#include <cstdint>
#include <optional>

// The feature window's toolbar buttons, from 0.
namespace featurebutton {
inline constexpr int New = 0;
inline constexpr int Open = 1;
inline constexpr int Save = 2;
inline constexpr int Print = 3;
inline constexpr int Previous = 4;
inline constexpr int Next = 5;
inline constexpr int Table = 6;
inline constexpr int Graph = 7;
inline constexpr int Help = 8;
inline constexpr int Close = 9;
inline constexpr int Count = 10;
} // namespace featurebutton

enum class FeatureGallery : int16_t { Table = 0, Graph = 1, TableAndGraph = 2 };

class FeatureNavigator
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

    // The hidden view label (1 to the summary view) and gallery label.
    int16_t currentView() const { return m_view; }
    void setCurrentView(int16_t view) { m_view = view; }
    FeatureGallery gallery() const { return m_gallery; }
    void setGallery(FeatureGallery gallery) { m_gallery = gallery; }

    // The view whose tab and menu check are set (0 after a new list: none), and
    // the gallery last displayed (-1 before the first display).
    int16_t shownView() const { return m_shownView; }
    int16_t shownGallery() const { return m_shownGallery; }
    // A new feature list: a view number past it falls back to view 1, and the
    // next display sets the tab, menu check and galleries afresh.
    void listChanged(int16_t summaryView);

    // ChangeView: the tab to select when the current view is not the shown one
    // (the shown view then becomes the current one); nullopt otherwise.
    std::optional<int> changeView();
    void galleryShown() { m_shownGallery = int16_t(m_gallery); }

    // The toolbar's previous and next buttons on a view (view 1 first: with a
    // single view its rule holds).
    bool previousEnabled(int16_t view) const { return view != 1; }
    bool nextEnabled(int16_t view) const { return view == 1 || view < lastMenuView(); }
    // The graph is offered on the summary view only (the table everywhere); printing too.
    bool graphEnabled(int16_t view) const { return isSummary(view); }
    // The gallery the view can show of the one wanted: off the summary view, the table.
    FeatureGallery galleryFor(FeatureGallery wanted, int16_t view) const
    {
        return graphEnabled(view) ? wanted : FeatureGallery::Table;
    }
    bool printEnabled(int16_t view) const { return isSummary(view); }

    // cmdPrev and cmdNext: the neighbouring view, nullopt at either end (a beep).
    // From a view past the menu's (a tab chose it) previous goes to the menu's last.
    std::optional<int16_t> previousView() const;
    std::optional<int16_t> nextView() const;

private:
    int16_t lastMenuView() const { return std::min(m_summaryView, kMenuViews); }

    int16_t m_summaryView = 1;
    int16_t m_view = 1;
    FeatureGallery m_gallery = FeatureGallery::Table;
    int16_t m_shownView = 1;
    int16_t m_shownGallery = -1;
};
