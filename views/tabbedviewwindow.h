#pragma once

// A window that shows one of a set of views at a time, each picked by a tab,
// as a table, a graph or both: the result window and the feature window. Here
// lives what they share: the index tab, the grid and the graph panel, previous
// and next with their hidden buttons and toolbar buttons, and the host they
// reach the program through. Each window lays out its own parts.

#include "common/trace.h"
#include "views/viewcalcerror.h"

#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>

class GraphWidget;
class QAction;
class QFrame;
class QMenu;
class QTabBar;
class QVBoxLayout;
class QToolButton;
class UnboundGrid;
class ViewPosition;
class ViewWindowHost;

class TabbedViewWindow : public QWidget
{
    Q_OBJECT
public:
    ~TabbedViewWindow() override;

    // The hidden view label: the view shown at the next display.
    int16_t currentView() const;
    void setCurrentView(int16_t view);
    // The redisplay of the current view (the hidden display button).
    virtual void display() = 0;
    // The hidden previous and next buttons: the neighbouring view, or a beep at either end.
    void pressPrevious();
    void pressNext();
    virtual int helpContext() const = 0;

    // Each time the window becomes the frame's active child.
    virtual void activated() = 0;
    virtual QList<QMenu *> childMenus() const = 0;

    // The window has been unloaded and waits to be released.
    bool isUnloaded() const { return m_unloaded; }
    // Tests replace the beep of a refused previous or next.
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    // The parts, for printing, the frame and the tests.
    QTabBar *indexTab() const { return m_tabs; }
    UnboundGrid *grid() const { return m_grid; }
    GraphWidget *graph() const { return m_graph; }
    QFrame *graphPanel() const { return m_pnlGraph; }
    // The panel of the table (and, in the feature window, the graph).
    QWidget *galleryPanel() const { return m_elsGallery; }

protected:
    // module and eventLevel: what the trace guards of the shared handlers write.
    TabbedViewWindow(ViewWindowHost &host, const char *module, TraceLevel eventLevel, QWidget *parent);

    virtual const ViewPosition &position() const = 0;
    ViewPosition &position() { return const_cast<ViewPosition &>(std::as_const(*this).position()); }
    // The road to another view that previous and next take.
    virtual void goToView(int16_t view) = 0;

    // The parts both windows have; each places them in its own layout. The
    // index tab's clicks show the tab's view.
    void setIndexTab(QTabBar *tabs);
    UnboundGrid *makeGrid(QWidget *parent);
    QFrame *makeGraphPanel(QWidget *parent);
    // The hidden previous and next buttons that the toolbar presses.
    QWidget *makeSelectButtons(QWidget *parent);
    // The gallery panel and its column, for the grid and graph panel a window puts in.
    QVBoxLayout *makeGalleryPanel(QWidget *parent);

    // The error the builders recorded during a redisplay, said once; then none.
    void showRecordedError();

    // The toolbar's previous and next buttons as the current view allows them.
    void updateNavigationButtons();
    void setToolbarButtonEnabled(int button, bool enabled);
    // After the strip is loaded: the buttons whose command is a menu item take
    // the item's action, so that button and item show one state.
    struct SharedButton {
        int button;
        QAction *item;
    };
    void shareToolbarButtons(std::initializer_list<SharedButton> buttons);
    void markUnloaded() { m_unloaded = true; }

private:
    void onTabClicked(int tab);

    ViewWindowHost &m_viewHost;
    const char *m_module;
    TraceLevel m_eventLevel;

protected:
    // What the table and graph builders record a failed calculation in.
    ViewCalcError m_error;
    QTabBar *m_tabs = nullptr;
    UnboundGrid *m_grid = nullptr;
    QFrame *m_pnlGraph = nullptr;
    GraphWidget *m_graph = nullptr;
    QWidget *m_elsGallery = nullptr;

private:
    QToolButton *m_cmdPrev = nullptr;
    QToolButton *m_cmdNext = nullptr;
    std::function<void()> m_beep;
    bool m_unloaded = false;
};
