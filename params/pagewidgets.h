#pragma once

// Small controls that the parameter pages and their editors share.

#include <QLabel>

class QLineEdit;
class QWidget;

enum class LabelWrap { No, Yes };

// A label named as the page names its controls (lbl(1) ...); a wrapped one
// breaks its text over lines.
QLabel *namedLabel(QWidget *parent, const char *name, LabelWrap wrap = LabelWrap::No);

// A wrapped row label that asks for its text's width on one line (up to about
// kMostChars characters): it breaks only where its row has no room for it,
// not at the narrow width a wrapped label picks for itself.
class RowLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kMostChars = 70;

    explicit RowLabel(QWidget *parent);
    QSize sizeHint() const override;
};

// A page's record that one of its rows or parts changed: a text box the Cancel
// check counts, too small to see, that takes no input. SetChangedMark marks it.
QLineEdit *addChangeCarrier(QWidget *panel);
