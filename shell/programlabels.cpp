/*
 * Makes the labels, line and heading that name the program, with fixed object names by which the
 * widgets can be found. The widgets belong to the parent passed in; placing them in a layout is
 * left to the caller.
 */
#include "shell/programlabels.h"

#include "common/supportlibrary.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace programlabels {

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

QFrame *line(QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QHBoxLayout *heading(QWidget *parent, const QPixmap &logo, const QString &title, qreal scale)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(logo);
    QLabel *name = label(parent, "lblAppName", title);
    QFont big = name->font();
    // Scales the label's own font, so a 10 point default with a scale of 2 gives 20 points.
    big.setPointSizeF(big.pointSizeF() * scale);
    big.setBold(true);
    name->setFont(big);
    // The row has no parent yet: the caller must add it to a layout, which then owns it.
    auto *row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(name, 1);
    return row;
}

QLabel *version(QWidget *parent, const QString &version)
{
    return label(parent, "lblVersion", DllLoadString(20266) + u' ' + version);
}

} // namespace programlabels
