#pragma once

// The result window frmView: the twelve views of the model's results, each a
// results strip, a graph beside its presentation text, and a table. Other parts
// of the program set the current view and ask for a redisplay; the window then
// redraws everything from the result tables.

#include "views/resultgraphs.h"
#include "views/resultmenus.h"
#include "views/resulttable.h"
#include "views/tabbedviewwindow.h"
#include "views/viewcatalogue.h"
#include "views/viewcontext.h"
#include "views/viewnavigator.h"

#include <optional>

class QPlainTextEdit;
class TabStrip;
class ResultWindowHost;
class ViewTexts;

class ResultWindow : public TabbedViewWindow
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 2;

    // Loading: captions, menus, the toolbar strip, the state of a fresh window.
    // The first display follows setFormLoaded().
    ResultWindow(ResultWindowHost &host, const ViewContext &context, const ViewTexts &texts,
                 QWidget *parent = nullptr);
    ~ResultWindow() override;

    void display() override;
    // The window has been loaded: its current view is shown for the first time.
    void setFormLoaded();

    // The index tab holds captions ("|" between tabs) and shows them from firstTab on.
    void showTabsFrom(int firstTab, const QString &captions);
    // 1 table only, 2 graph and text only, 3 both.
    void setDisplayMode(int mode);
    int displayMode() const { return m_displayMode; }
    int helpContext() const override { return kHelpContext; }

    // Tracing was switched on while the window is open: its File item 98 appears.
    void showTraceItem();

    void activated() override;
    QList<QMenu *> childMenus() const override { return m_menus.menus(); }

    // The close questions: about unseen view sets (unless the frame closes) and
    // the save prompt. False keeps the window; nothing is unloaded here.
    bool queryClose(CloseOrigin origin);
    // Closes the window as the frame's closing does: no question about unseen sets.
    void setCloseOrigin(CloseOrigin origin) { m_closeOrigin = origin; }
    // The shown presentation text, which printing copies.
    QString presentationText() const;
    const ViewContext &context() const { return m_context; }
    const ViewTexts &texts() const { return m_texts; }

    // The parts, for the frame and the tests.
    const TabStrip *tabStrip() const { return m_strip; }
    QPlainTextEdit *viewText() const { return m_txtView; }
    QPlainTextEdit *resultsText() const { return m_txtResults; }
    QWidget *textPanel() const { return m_elsText; }
    const ResultMenus &menus() const { return m_menus; }
    const ViewNavigator &navigator() const { return m_nav; }

Q_SIGNALS:
    // A redisplay of the view has finished.
    void displayed(int16_t view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    const ViewPosition &position() const override { return m_nav; }
    void goToView(int16_t view) override;

private:
    void buildLayout();
    void LocalizeForm();
    void menuCommand(ViewMenu menu, int16_t index);
    void DisplayViewAndGallery();
    void ChangeView();
    void ChangeGallery();
    void DisplayGraph();
    void updateViewMenuChecks();
    void updateOptionsMenuChecks();
    bool mayCloseWithUnseenViews(CloseOrigin origin);
    void closeAnalysis();
    // The frame's toolbar shows the window's strip, its buttons sharing the menu items' actions.
    void loadToolbarStrip();
    // The buttons as one exclusive group; releasable: a second click releases the one down.
    void setToolbarButtonsLatching(int first, int last, bool releasable);

    ResultWindowHost &m_host;
    ViewContext m_context;
    const ViewTexts &m_texts;
    ResultTables m_tables;
    ResultGraphs m_graphs;
    ViewNavigator m_nav;
    ViewTabCaptions m_tabCaptions;
    ResultMenus m_menus;

    TabStrip *m_strip = nullptr;
    QWidget *m_elsView = nullptr;
    QPlainTextEdit *m_txtResults = nullptr;
    QWidget *m_elsText = nullptr;
    QPlainTextEdit *m_txtView = nullptr;

    int m_displayMode = 3;
    std::optional<CloseOrigin> m_closeOrigin;
};
