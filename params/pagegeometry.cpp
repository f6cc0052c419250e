#include "params/pagegeometry.h"

#include "common/windows/windowplacement.h"
#include "platform/widgets/unboundgrid.h"
#include "views/resulttable.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// The grid's frame, scroll bar and margins, in pixels.
constexpr int kGridChrome = 48;
// The page around a grid: its margins, the tab's frame and the window's borders.
constexpr int kPageChrome = 56;
} // namespace

void sizeGridToLayout(UnboundGrid &grid, const TableLayout &layout, int rows, double mostChars)
{
    // The columns as the grid draws them, each with its cell padding.
    int columns = 0;
    for (int c = 1; c <= int(layout.columns.size()) && c <= grid.columns(); ++c)
        columns += grid.columnWidth(c - 1);
    int most = int(std::ceil(mostChars * grid.characterWidth()));
    // Nor wider than a small screen leaves room for, with the page around it.
    if (const QScreen *screen = grid.screen())
        most = std::min(most, screen->availableGeometry().width() - kPageChrome - kGridChrome);
    grid.setMinimumWidth(std::min(columns, most) + kGridChrome);
    grid.setMinimumHeight(grid.verticalHeader()->defaultSectionSize() * (rows + 2) + 8);
}

void applyColumnWidths(UnboundGrid &grid, const TableLayout &layout, int rows)
{
    for (int c = 1; c <= int(layout.columns.size()); ++c)
        grid.setColumnWidthChars(c, layout.columns.at(c - 1).width);
    sizeGridToLayout(grid, layout, rows);
}

void fitToContents(QWidget &window, QWidget *parent)
{
    // Each widget's cached size first, then each layout's.
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (QWidget *child : children)
        child->updateGeometry();
    const QList<QLayout *> layouts = window.findChildren<QLayout *>();
    for (QLayout *layout : layouts)
        layout->invalidate();
    if (QLayout *top = window.layout())
        top->activate();
    QSize size = window.sizeHint().expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    // No wider than the screen leaves room for beside the borders the window
    // manager adds: the wrapped labels take more lines instead.
    const int room = roomOnScreen(parent, &window).width();
    size.setWidth(std::max(std::min(size.width(), room), window.minimumSizeHint().width()));
    // A window is not sized by the height its wrapped labels need at its width:
    // a label on two lines would be cut to one.
    if (QLayout *top = window.layout(); top && top->hasHeightForWidth())
        size.setHeight(std::max(size.height(), top->totalHeightForWidth(size.width())));
    window.resize(size);
    if (parent)
        CenterForm(parent, &window);
}
