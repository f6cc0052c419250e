#pragma once

// Small controls that the parameter pages and their editors share.

class QLabel;
class QLineEdit;
class QWidget;

enum class LabelWrap { No, Yes };

// A label named as the page names its controls (lbl(1) ...); a wrapped one
// breaks its text over lines.
QLabel *namedLabel(QWidget *parent, const char *name, LabelWrap wrap = LabelWrap::No);

// A page's record that one of its rows or parts changed: a text box the Cancel
// check counts, too small to see, that takes no input. SetChangedMark marks it.
QLineEdit *addChangeCarrier(QWidget *panel);
