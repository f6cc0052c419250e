#pragma once

// A row of tabs whose first tab in sight is chosen by its owner: the tabs before
// it stay in the row, scrolled out of sight to the left, and the arrow buttons
// at the right bring them back. QTabBar's own scrolling shows every tab from the
// first as soon as the row is wide enough, and cannot start the row elsewhere.

#include <QWidget>

class QTabBar;
class QToolButton;

class TabStrip : public QWidget
{
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);

    // The tabs themselves: captions, the current tab and its signals.
    QTabBar *tabBar() const { return m_bar; }

    int firstVisibleTab() const { return m_first; }
    // Scrolls the row so that tab is the leftmost tab in sight, however wide the
    // strip is; an index outside the tabs is clamped to them.
    void setFirstVisibleTab(int tab);
    // Scrolls as little as needed for the whole of tab to be in sight (the
    // current tab after the owner moved it with the signals blocked).
    void scrollToTab(int tab);
    // Whether the whole of tab is in sight.
    bool isTabInSight(int tab) const;

    // One tab further to the left or right (the arrow buttons).
    void scrollLeft();
    void scrollRight();
    QToolButton *leftButton() const { return m_left; }
    QToolButton *rightButton() const { return m_right; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Places the bar in the viewport by the first tab in sight and sets the arrows.
    void relayout();
    int tabLeft(int tab) const;
    int viewportWidth(bool arrows) const;
    bool overflowsRight(int first, int width) const;

    QWidget *m_viewport = nullptr;
    QTabBar *m_bar = nullptr;
    QToolButton *m_left = nullptr;
    QToolButton *m_right = nullptr;
    int m_first = 0;
};
