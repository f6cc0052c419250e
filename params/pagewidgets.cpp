#include "params/pagewidgets.h"

#include <QLabel>
#include <QLineEdit>

QLabel *namedLabel(QWidget *parent, const char *name, LabelWrap wrap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(wrap == LabelWrap::Yes);
    return label;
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
