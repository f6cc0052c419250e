/*
 * Checks from two sides that the support library shows only its two routines: nm lists the names
 * it defines, and dlsym asks the loader for some that must stay hidden.
 */
#include "tests/support/pluxolapi.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <dlfcn.h>

namespace {

// The library's dynamic symbol table holds exactly the two routines.
TEST(Exports, OnlyTheTwoRoutines)
{
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        GTEST_SKIP() << "nm not installed";
    QProcess process;
    process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), PluxolApi::libraryPath()});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QSet<QString> names;
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        names.insert(line.split(u' ', Qt::SkipEmptyParts).last());
    EXPECT_EQ(names, (QSet<QString>{QStringLiteral("RoundDbl"), QStringLiteral("LoadStringLong")}))
        << lines.join(u'\n').toStdString();
}

TEST(Exports, InternalsStayHidden)
{
    const PluxolApi &api = PluxolApi::get();
    ASSERT_TRUE(api.isBound());
    // One plain C name and three mangled C++ ones, so hiding is checked for both kinds of linkage.
    for (const char *name :
         {"FixDbl", "_ZN6pluxol10findStringEt", "_ZN6pluxol14kStringEntriesE", "_ZN6pluxol12kStringBytesE"})
        EXPECT_EQ(dlsym(api.handle, name), nullptr) << name;
}

} // namespace
