/*
 * Stores a control's tag as a property and reads it back, with a null control tolerated.
 */
#include "platform/widgets/controltag.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr auto kTagProperty = "tag";
}

void setControlTag(QObject *control, const QString &tag)
{
    if (control)
        control->setProperty(kTagProperty, tag);
}

QString controlTag(const QObject *control)
{
    return control ? control->property(kTagProperty).toString() : QString();
}

QString tagTipText(const QString &tag)
{
    const qsizetype colon = tag.indexOf(u':');
    // Later colons stay in the tip: "7:Size: cm" gives "Size: cm".
    return colon < 0 ? tag : tag.mid(colon + 1);
}
