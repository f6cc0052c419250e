/*
 * Searches, cuts and fills strings, each public routine running its work inside a Routine guard.
 * The two position routines share nthOccurrence and add 1 to its result, which turns its -1 for
 * "none" into 0.
 */
#include "common/strings.h"

#include "common/trace.h"

namespace {

constexpr auto kModule = "UTIL";

// Index (from 0) of the n-th non-overlapping occurrence, or -1. An empty
// searched text is never found, so no search can stand still.
qsizetype nthOccurrence(const QString &text, const QString &searched, int n, bool last)
{
    // With last set, n is ignored and the loop runs until the search fails.
    if (searched.isEmpty() || (!last && n < 1))
        return -1;
    qsizetype found = -1;
    qsizetype from = 0;
    for (int count = 0; last || count < n; ++count) {
        const qsizetype at = text.indexOf(searched, from);
        if (at < 0)
            return last ? found : -1;
        found = at;
        // Stepping over the whole match keeps occurrences apart: in "aaa" the only "aa" is at
        // index 0. In "a/b/c" the second "/" is at index 3, which callers see as position 4.
        from = at + searched.size();
    }
    return found;
}

} // namespace

QString ChopNull(const QString &text)
{
    Routine r(TraceLevel::Utilities, kModule, "ChopNull");
    return r.run(
        [&] {
            // A text without a zero character comes back whole.
            const qsizetype zero = text.indexOf(QChar(0));
            return zero < 0 ? text : text.left(zero);
        },
        QString());
}

int nLastStringPos(const QString &text, const QString &searched)
{
    Routine r(TraceLevel::Utilities, kModule, "nLastStringPos");
    return r.run([&] { return int(nthOccurrence(text, searched, 0, true) + 1); }, 0);
}

int nNthStringPos(const QString &text, const QString &searched, int n)
{
    Routine r(TraceLevel::Utilities, kModule, "nNthStringPos");
    return r.run([&] { return int(nthOccurrence(text, searched, n, false) + 1); }, 0);
}

QString ReplaceString(const QString &text, const QString &searched, const QString &replacement)
{
    Routine r(TraceLevel::Utilities, kModule, "ReplaceString");
    return r.run(
        [&] {
            // Equal texts would change nothing, and an empty searched text would match at every
            // place.
            if (searched.isEmpty() || searched == replacement)
                return text;
            // The search goes on after each inserted replacement, so a replacement
            // holding the searched text is not replaced again.
            QString out = text;
            qsizetype from = 0;
            while (true) {
                const qsizetype at = out.indexOf(searched, from);
                if (at < 0)
                    break;
                out.replace(at, searched.size(), replacement);
                // Replacing "a" by "aa" in "aba" gives "aaba" and goes on from index 2, then
                // "aabaa" from index 5, where it ends.
                from = at + replacement.size();
            }
            return out;
        },
        QString());
}

QString sPrint(const QString &format, const QStringList &values)
{
    Routine r(TraceLevel::Utilities, kModule, "sPrint");
    return r.run(
        [&] {
            QString out;
            QStringView rest(format);
            qsizetype next = 0;
            // A single character left over cannot hold a pair, so it is appended after the loop.
            while (rest.size() > 1) {
                const qsizetype percent = rest.indexOf(u'%');
                // A "%" at the very end starts no pair and stays as it is.
                if (percent < 0 || percent + 1 >= rest.size())
                    break;
                const QChar kind = rest.at(percent + 1);
                out += rest.left(percent);
                if (kind == u'%') {
                    out += u'%';
                } else if (kind == u's') {
                    // Once the values run out the placeholder stays visible: "%s of %s, 50%%" with
                    // the one value "3" gives "3 of %s, 50%". Values go straight to the output, so
                    // a "%" inside one is not read as a placeholder.
                    out += next < values.size() ? values.at(next++) : QStringLiteral("%s");
                } else {
                    // Any other character after "%" is swallowed with it and shows as "%X".
                    out += QStringLiteral("%X");
                }
                rest = rest.mid(percent + 2);
            }
            out += rest;
            return out;
        },
        QString());
}
