/*
 * Both functions test the switch as it stands now, so marks put on earlier stay once it is off.
 */
#include "common/textmark.h"

#include "common/runflags.h"

QString markLookedUpText(const QString &text)
{
    return runFlags().markStrings ? u'*' + text + u'*' : text;
}

QString unmarkedText(const QString &text)
{
    if (!runFlags().markStrings || text.size() < 2 || !text.startsWith(u'*') || !text.endsWith(u'*'))
        return text;
    return text.mid(1, text.size() - 2);
}
