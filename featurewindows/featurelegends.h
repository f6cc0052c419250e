#pragma once

// The legends along the bottom of the feature window: the icons of the
// ratings and importances (feature views) and the boxes that expand and
// collapse the summary's headers (summary view).

class QFrame;
class QWidget;

QFrame *makeFeatureLegend(QWidget *parent); // Panel3D1
QFrame *makeSummaryLegend(QWidget *parent); // Panel3D2
