#include "params/pagewidgets.h"

#include <QLineEdit>

#include <algorithm>

QLabel *namedLabel(QWidget *parent, const char *name, LabelWrap wrap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(wrap == LabelWrap::Yes);
    return label;
}

RowLabel::RowLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

QSize RowLabel::sizeHint() const
{
    const QMargins frame = contentsMargins();
    const int line =
        fontMetrics().horizontalAdvance(text()) + frame.left() + frame.right() + 2 * margin() + 1;
    const int width =
        std::max(minimumSizeHint().width(), std::min(line, fontMetrics().averageCharWidth() * kMostChars));
    return QSize(width, heightForWidth(width));
}

QLineEdit *addChangeCarrier(QWidget *panel)
{
    auto *carrier = new QLineEdit(panel);
    carrier->setObjectName(QStringLiteral("txtDirty"));
    carrier->setText(QStringLiteral("txtDirty"));
    carrier->setFocusPolicy(Qt::NoFocus);
    carrier->setReadOnly(true);
    carrier->setFixedSize(0, 0);
    return carrier;
}
