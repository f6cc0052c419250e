#pragma once

// The shape of a feature grid as its set-up routines give it, and putting it on
// a grid control. The window's grids and the print dialog's hidden grid share it.

#include "platform/widgets/unboundgridmodel.h"

#include <QList>
#include <QPixmap>
#include <QString>

#include <cstdint>

class UnboundGrid;

struct FeatureGridColumn {
    QString heading;
    double width = 0; // characters
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct FeatureGridLayout {
    int32_t rows = 0;
    QList<FeatureGridColumn> columns; // column 1 first
    bool lockTwoColumns = false;      // columns 1 and 2 stay in a pane that does not scroll
    int32_t currentRow = 0;           // 0: the grid's own
};

// The width of a product's column: at least least characters, and room for
// the whole of the product's name in its heading.
double productColumnWidth(const QString &name, double least);

// Narrows the widest column of the layout (the feature names) where the grid's
// viewport has no room for every column at its width, down to leastChars
// characters: the products' columns stay in sight. Gives it back its width
// where there is room.
void fitWidestColumn(UnboundGrid &grid, const FeatureGridLayout &layout, double leastChars = 30);

// What a grid shows in one cell: a text, or a picture in its place.
using FeatureCell = UnboundGridModel::Cell;

// Divides the grid into a fixed left pane of columns 1 and 2 and a scrolling
// right pane of the others. The column count must be set first.
void CreateAndLockTwoColumns(UnboundGrid &grid);

// Empties the grid and gives it the layout (rows, columns, headings, widths,
// alignments, the fixed pane and the current row). Cell texts and pictures come
// from the fetch functions the caller sets afterwards.
void applyFeatureGridLayout(UnboundGrid &grid, const FeatureGridLayout &layout);
