/*
 * Measures a window afresh by dropping cached sizes from the children up to the top layout, then
 * resizes and centres it.
 */
#include "params/fittocontents.h"

#include "common/windows/windowplacement.h"

#include <QLayout>
#include <QWidget>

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
    // Takes the larger of the two hints in each direction; centring follows, as it depends on the
    // final size.
    window.resize(window.sizeHint().expandedTo(window.minimumSizeHint()));
    if (parent)
        CenterForm(parent, &window);
}
