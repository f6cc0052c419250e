#include "params/pagegeometry.h"

#include "common/windows/windowplacement.h"
#include "platform/widgets/unboundgrid.h"
#include "views/resulttable.h"

#include <QHeaderView>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace {
// The grid's frame, scroll bar and margins, in pixels.
constexpr int kGridChrome = 48;
} // namespace

void sizeGridToLayout(UnboundGrid &grid, const TableLayout &layout, int rows, double mostChars)
{
    double chars = 0;
    for (const TableColumn &column : layout.columns)
        chars += column.width;
    grid.setMinimumWidth(int(std::min(chars, mostChars) * grid.characterWidth()) + kGridChrome);
    grid.setMinimumHeight(grid.verticalHeader()->defaultSectionSize() * (rows + 2) + 8);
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
    window.resize(window.sizeHint().expandedTo(window.minimumSizeHint()));
    if (parent)
        CenterForm(parent, &window);
}
