#pragma once

// The result window frmView: the twelve views of the model's results, each a
// results strip, a graph beside its presentation text, and a table. Other parts
// of the program set the current view and ask for a redisplay; the window then
// redraws everything from the result tables.

#include "views/resultgraphs.h"
#include "views/resultmenus.h"
#include "views/resulttable.h"
#include "views/viewcalcerror.h"
#include "views/viewcatalogue.h"
#include "views/viewcontext.h"
#include "views/viewnavigator.h"

#include <QWidget>

#include <functional>
#include <optional>

class GraphWidget;
class QFrame;
class QPlainTextEdit;
class QTabBar;
class TabStrip;
class QToolButton;
class ResultWindowHost;
class UnboundGrid;
class ViewTexts;

class ResultWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 2;

    // Loading: captions, menus, the toolbar strip, the state of a fresh window.
    // The first display follows setFormLoaded().
    ResultWindow(ResultWindowHost &host, const ViewContext &context, const ViewTexts &texts,
                 QWidget *parent = nullptr);
    ~ResultWindow() override;

    // The current view (the view-number label).
    int16_t currentView() const { return m_nav.currentView(); }
    void setCurrentView(int16_t view) { m_nav.setCurrentView(view); }
    // The redisplay of the current view (the hidden display button).
    void display();
    // The window has been loaded: its current view is shown for the first time.
    void setFormLoaded();

    // The index tab holds captions ("|" between tabs) and shows them from firstTab on.
    void showTabsFrom(int firstTab, const QString &captions);
    // 1 table only, 2 graph and text only, 3 both.
    void setDisplayMode(int mode);
    int displayMode() const { return m_displayMode; }
    void pressPrevious();
    void pressNext();
    int helpContext() const { return kHelpContext; }

    // Tracing was switched on while the window is open: its File item 98 appears.
    void showTraceItem();

    // Each time the window becomes the frame's active child.
    void activated();
    QList<QMenu *> childMenus() const { return m_menus.menus(); }

    // The close questions: about unseen view sets (unless the frame closes) and
    // the save prompt. False keeps the window; nothing is unloaded here.
    bool queryClose(CloseOrigin origin);
    // Closes the window as the frame's closing does: no question about unseen sets.
    void setCloseOrigin(CloseOrigin origin) { m_closeOrigin = origin; }
    // The window has been unloaded and waits to be released.
    bool isUnloaded() const { return m_unloaded; }

    // The shown presentation text, which printing copies.
    QString presentationText() const;
    const ViewContext &context() const { return m_context; }
    const ViewTexts &texts() const { return m_texts; }

    // Tests replace the beep of a refused previous or next.
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    // The parts, for the frame and the tests.
    QTabBar *indexTab() const { return m_tabs; }
    const TabStrip *tabStrip() const { return m_strip; }
    UnboundGrid *grid() const { return m_grid; }
    GraphWidget *graph() const { return m_graph; }
    QPlainTextEdit *viewText() const { return m_txtView; }
    QPlainTextEdit *resultsText() const { return m_txtResults; }
    QWidget *textPanel() const { return m_elsText; }
    QWidget *galleryPanel() const { return m_elsGallery; }
    const ResultMenus &menus() const { return m_menus; }
    const ViewNavigator &navigator() const { return m_nav; }

Q_SIGNALS:
    // A redisplay of the view has finished.
    void displayed(int16_t view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void LocalizeForm();
    void menuCommand(ResultMenus::Menu menu, int16_t index);
    void itbView_Click(int tab);
    void DisplayViewAndGallery();
    void ChangeView();
    void ChangeGallery();
    void DisplayGraph();
    void ManageTbr();
    void mnuView_Click();
    void mnuOptions_Click();
    bool Form_QueryUnload(CloseOrigin origin);
    void Form_Unload();
    void setToolbarButtonEnabled(int button, bool enabled);
    void setToolbarButtonsLatching(int first, int last);

    ResultWindowHost &m_host;
    ViewContext m_context;
    const ViewTexts &m_texts;
    ViewCalcError m_error;
    ResultTables m_tables;
    ResultGraphs m_graphs;
    ViewNavigator m_nav;
    ViewTabCaptions m_tabCaptions;
    ResultMenus m_menus;

    TabStrip *m_strip = nullptr;
    QTabBar *m_tabs = nullptr;
    QWidget *m_elsView = nullptr;
    QPlainTextEdit *m_txtResults = nullptr;
    QWidget *m_elsText = nullptr;
    QFrame *m_pnlGraph = nullptr;
    GraphWidget *m_graph = nullptr;
    QPlainTextEdit *m_txtView = nullptr;
    QWidget *m_elsGallery = nullptr;
    UnboundGrid *m_grid = nullptr;
    QToolButton *m_cmdPrev = nullptr;
    QToolButton *m_cmdNext = nullptr;

    int m_displayMode = 3;
    std::optional<CloseOrigin> m_closeOrigin;
    std::function<void()> m_beep;
    bool m_unloaded = false;
};
