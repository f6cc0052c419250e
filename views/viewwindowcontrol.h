#pragma once

// What the program's commands do to an open view window, and the adapter that
// reaches a window which may not exist (every call is then nothing, and the
// view 0). The shell's view commands, toolbar and printing see the windows so.

#include <cstdint>
#include <functional>

class QString;

// What any view window offers.
class ViewWindowControl
{
public:
    virtual ~ViewWindowControl() = default;
    virtual int currentView() const = 0; // its view-number label
    virtual void setCurrentView(int view) = 0;
    virtual void display() = 0; // its hidden display button
    virtual void pressPrevious() = 0;
    virtual void pressNext() = 0;
    virtual int helpContext() const = 0;
};

// The result window besides.
class ResultViewControl : public ViewWindowControl
{
public:
    // The index tab shows its tabs from firstTab with the set's caption list.
    virtual void showTabsFrom(int firstTab, const QString &captions) = 0;
    // 1 table only, 2 graph only, 3 both (the panels' widths as the mode says).
    virtual void setDisplayMode(int mode) = 0;
};

// The feature-benefit window besides.
class FeatureViewControl : public ViewWindowControl
{
public:
    virtual int gallery() const = 0; // 0 table, 1 graph
    virtual void setGallery(int gallery) = 0;
};

// Control (one of the interfaces above) over the window that window() finds,
// a TabbedViewWindow with a kHelpContext.
template <class Control, class Window> class ViewWindowAdapter : public Control
{
public:
    explicit ViewWindowAdapter(std::function<Window *()> window) : m_window(std::move(window)) {}

    int currentView() const override { return window() ? window()->currentView() : 0; }
    void setCurrentView(int view) override
    {
        if (window())
            window()->setCurrentView(int16_t(view));
    }
    void display() override
    {
        if (window())
            window()->display();
    }
    void pressPrevious() override
    {
        if (window())
            window()->pressPrevious();
    }
    void pressNext() override
    {
        if (window())
            window()->pressNext();
    }
    int helpContext() const override { return Window::kHelpContext; }

protected:
    Window *window() const { return m_window(); }

private:
    std::function<Window *()> m_window;
};
