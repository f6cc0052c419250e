#pragma once

#include <QString>
#include <QStringList>

// Small string routines. Positions count from 1; 0 means none. An empty
// searched text is never found.
QString ChopNull(const QString &text);
int nLastStringPos(const QString &text, const QString &searched);
int nNthStringPos(const QString &text, const QString &searched, int n);
QString ReplaceString(const QString &text, const QString &searched, const QString &replacement);

// The format with its "%s" placeholders filled in order ("%%" gives "%").
QString sPrint(const QString &format, const QStringList &values = {});
